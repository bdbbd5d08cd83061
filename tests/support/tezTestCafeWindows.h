// The café's windows as a test sets them and reads them back: the device
// panels and the sell dialog are there and keep what the café asked of
// them; another window is there, shown, when the test shows it; a window is
// under the pointer when the test says so. Nothing opens on screen, no
// anchor is found and nothing is stored.
#pragma once

#include "Game/ui/iCafeWindows.h"

#include <map>
#include <set>
#include <vector>

namespace tez::test
{
    class cRecordingCafeWindows final : public iCafeWindows
    {
    public:
        // A device panel as the café left it: the device it was opened for
        // (null once let go), where it was told to stand and the preview it
        // was given.
        struct sPanel
        {
            cGameDevice* mOpenFor = nullptr;
            tez::cVector2 mAt{-1, -1};
            cGameDevice* mPreview = nullptr;
        };

        // Every device the sell dialog opened for.
        struct sSellDialog
        {
            std::vector<cGameDevice*> mShownFor;
        };

        using iCafeWindows::open;

        tez::Bool has(eWindow _window) const override
        {
            return isDevicePanel(_window) || _window == eWindow::SellDialog || isOpen(_window);
        }
        tez::Bool open(eWindow _window, const sOpen& _args) override
        {
            if (_window == eWindow::SellDialog && _args.mDevice)
                mSellDialog.mShownFor.push_back(_args.mDevice);
            if (!isDevicePanel(_window))
                return false;
            sPanel& panel = mPanels[_window];
            if (_args.mDevice)
                panel.mOpenFor = _args.mDevice;
            if (_args.mPreview)
                panel.mPreview = _args.mPreview;
            return true;
        }
        tez::Bool isOpen(eWindow _window) const override { return mShown.count(_window) != 0; }
        void close(eWindow) override {}
        void letGo(eWindow _window) override
        {
            if (isDevicePanel(_window))
                mPanels[_window].mOpenFor = nullptr;
        }
        void placeBy(eWindow _window, const tez::cVector2& _point, const tez::cRect&) override
        {
            if (isDevicePanel(_window))
                mPanels[_window].mAt = _point;
        }
        void setShownEnabled(eWindow, tez::Bool) override {}
        tez::Bool isPointerOver(eWindow _window) const override { return mPointed.count(_window) != 0; }
        void refresh(eWindow) override {}
        tez::cView* anchor(eAnchor, const tez::String&) override { return nullptr; }
        tez::cView* view(eWindow) const override { return nullptr; }
        tez::Bool store(const sInventoryItem&) override { return false; }

        // The windows the test shows, and those it puts under the pointer.
        std::set<eWindow> mShown;
        std::set<eWindow> mPointed;
        std::map<eWindow, sPanel> mPanels;
        sSellDialog mSellDialog;

    private:
        static bool isDevicePanel(eWindow _window)
        {
            return _window == eWindow::PutDevice || _window == eWindow::UpgradeDevice ||
                   _window == eWindow::ApplyStyle;
        }
    };
}
