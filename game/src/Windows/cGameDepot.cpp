/*
 * Keeps the stock of depot products and shows it in a scrolling list with one box per product.
 * loadXML reads the look and creates the boxes; from then on count, capacity, upgrade level and
 * threshold live in the boxes, and the depot reaches them through findBox. showDepot marks the
 * products that placed devices use, then updateContent prices what is missing and refreshes the
 * buttons and boxes. onReloadAll fills the stocked boxes and takes the money. The end of the hide
 * gives the interface and the scene back.
 */
#include "Windows/cGameDepot.h"

#include "Base/cGamePrice.h"
#include "Base/cScrollableList.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sDepotProductConfig.h"
#include "Data/sDeviceConfig.h"
#include "Data/sProductConfig.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameMoney.h"
#include "Base/cWidgetKit.h"
#include "Hud/iGameHud.h"
#include "Windows/cDepotBox.h"
#include "ui/views/uiControl.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiScrollBox.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <string>

const char* const cGameDepot::LAYOUT = "game/ui/depot.xml";

namespace
{
    // An empty attribute leaves _value as it was, so a default set beforehand stays in force.
    template <typename T>
    void readAttribute(tez::iXml* _xml, const char* _name, T& _value)
    {
        const tez::String& text = _xml->getAttribute(_name);
        if (!text.empty())
            tez::fromString(_value, text);
    }

    void readDepotColor(tez::iXml* _xml, const char* _name, tez::Color& _value)
    {
        const tez::String& text = _xml->getAttribute(_name);
        if (!text.empty())
            tez::fromString(_value, tez::UTFString(text));
    }

    void readDepotText(tez::iXml* _xml, const char* _name, tez::String& _value)
    {
        const tez::String& text = _xml->getAttribute(_name);
        if (!text.empty())
            _value = text;
    }
}

// The children are created with the depot as their parent, and the click handlers depend on it:
// they find the depot through the sender's parent. The layout is loaded after that, because it is
// bound to these children. The window then stays hidden and disabled until it is shown.
cGameDepot::cGameDepot(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit),
      mCloseButton(new tez::cTextAnimButton(this)),
      mList(new cScrollableList(this, kit(), nullptr)),
      mReloadAll(new tez::cTextAnimButton(this)),
      mTotal(new cGamePrice(this)),
      mCaption(new tez::cTextLine(this)),
      mNoGoodsTip(new tez::cPicture(this))
{
    try
    {
        mCloseButton->setOnClick(&cGameDepot::onCloseClick);
        mReloadAll->setOnClick(&cGameDepot::onReloadAll);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::cGameDepot");
    }
}

cGameDepot::~cGameDepot()
{
    // This drops the pointers only. The boxes are child views, and their protected destructor
    // keeps the depot from deleting them directly.
    mBoxes.clear();
}

void cGameDepot::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        // The look is read before the boxes are created, because applyUpgrade needs mThresholdFill
        // for each new box.
        readAttribute(_xml, "HighFill", mLook.mHighFill);
        readAttribute(_xml, "LowFill", mLook.mLowFill);
        readAttribute(_xml, "ThresholdFill", mLook.mThresholdFill);
        readDepotColor(_xml, "StockedColor", mLook.mStockedColor);
        readDepotColor(_xml, "UnavailableColor", mLook.mUnavailableColor);
        readDepotText(_xml, "StockedFont", mLook.mStockedFont);
        readAttribute(_xml, "StockedFrame", mLook.mStockedFrame);
        readAttribute(_xml, "StockedOtherFrame", mLook.mStockedOtherFrame);
        readAttribute(_xml, "UnavailableFrame", mLook.mUnavailableFrame);
        readDepotText(_xml, "UnavailablePicture", mLook.mUnavailablePicture);
        readDepotText(_xml, "BarFull", mLook.mBarFull);
        readDepotText(_xml, "BarMiddle", mLook.mBarMiddle);
        readDepotText(_xml, "BarLow", mLook.mBarLow);
        readDepotText(_xml, "LidFull", mLook.mLidFull);
        readDepotText(_xml, "LidMiddle", mLook.mLidMiddle);
        readDepotText(_xml, "LidLow", mLook.mLidLow);
        readAttribute(_xml, "CaptionOffset", mCaptionOffset);
        // Unlike the values above, these two texts are replaced even when the attribute is empty.
        mReloadText = tez::UTFString(_xml->getAttribute("ReloadText"));
        mFullText = tez::UTFString(_xml->getAttribute("FullText"));
        bindChildren(_xml, {{"CloseButton", mCloseButton, REQUIRED},
                            {"List", mList, REQUIRED},
                            {"ReloadAllButton", mReloadAll, REQUIRED},
                            {"Total", mTotal, REQUIRED},
                            {"Caption", mCaption, REQUIRED},
                            {"NoGoodsTip", mNoGoodsTip, OPTIONAL}});
        // The tip starts hidden whatever the layout says; showNoGoodsTip brings it up.
        mNoGoodsTip->hide();
        // createBoxes appends to mBoxes and to the list without clearing them, so this has to run
        // once per depot.
        tez::iXml* proto = nullptr;
        if (_xml->getChild("BoxProto", proto))
            createBoxes(proto);
        else
            tez::log::warning("The depot's layout '" + _xml->getDocumentName() + "' has no BoxProto: it lists nothing");
        dressHudButton(_xml);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::loadXML");
    }
}

void cGameDepot::dressHudButton(tez::iXml* _xml) const
{
    const iHudButtonHost& hud = kit().get<iHudButtonHost>();
    tez::iXml* look = nullptr;
    if (!hud.getDepotButton() || !_xml->getChild("HudButton", look))
        return;
    // The look is loaded first and the position set afterwards, so a position in the layout cannot
    // override the plaque's.
    hud.getDepotButton()->loadXML(look);
    // The plaque may stand slid away with its panel: the button sits on it.
    hud.getDepotButton()->setPosition(hud.getDepotButtonBack()->getPosition());
    hud.getDepotButtonBack()->show();
    hud.getDepotButtonBack()->enable();
}

// Without the database no box is created, and getCargo and getVolume then answer 0 for every
// product.
void cGameDepot::createBoxes(tez::iXml* _proto)
{
    const cGameDb* db = cGameDb::getInstance();
    if (!db)
        return;
    for (const sDepotProductConfig* product : db->getDepotOrder())
    {
        cDepotBox* box = new cDepotBox(this, *this, *product);
        box->loadXML(_proto);
        box->show();
        box->enable();
        // The box has to be in mBoxes before applyUpgrade, because getVolume looks it up with
        // findBox. The other way round the volume would be 0, and with it the capacity, the
        // threshold and the starting count.
        mBoxes.push_back(box);
        applyUpgrade(*box, 0);
        // This needs the capacity set just above: a default load of 50 in a box with room for 30
        // starts at 30.
        box->setCountValue(std::min(tez::Int(product->mDefaultLoad), box->getCapacity()));
        mList->addItem(box);
    }
    mList->layoutItems();
}

void cGameDepot::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        if (_shown)
        {
            // Each stocked product with its fill and where its box stands.
            tez::String told;
            for (const cDepotBox* box : mBoxes)
                if (box->isStocked())
                    told += " " + box->getProduct()->mId + " " + std::to_string(box->getCount()) + "/" +
                            std::to_string(box->getCapacity()) + " at " +
                            std::to_string(tez::Int(box->getPosition().x)) + " " +
                            std::to_string(tez::Int(box->getPosition().y)) + ";";
            tez::log::info("Depot window shown:" + told);
            return;
        }
        tez::log::info("Depot window closed");
        // This waits for the end of the hide, so the scene does not react while the window is
        // still moving away.
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::endTransform");
    }
}

void cGameDepot::showDepot()
{
    // The stocked flags have to be current before updateContent, which adds up the price of
    // stocked boxes only.
    updateStocked();
    updateContent();
    showAnimated(true);
}

void cGameDepot::showNoTips()
{
    try
    {
        // mNoGoodsProduct keeps its value; isNoGoodsTipAt also asks whether the tip is visible, so
        // the old product does no harm.
        mNoGoodsTip->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::showNoTips");
    }
}

void cGameDepot::showNoGoodsTip(const sDepotProductConfig& _product)
{
    cDepotBox* box = findBox(_product);
    if (!box)
        return;
    // The address is kept, not a copy, so the product has to outlive the tip.
    mNoGoodsProduct = &_product;
    mNoGoodsTip->setPosition(box->getPosition());
    mNoGoodsTip->show();
}

// A product is in use when a placed device has an output that points to it. The comparison is by
// address, so a copy of the product with the same Id would not match. Without a café nothing is in
// use.
tez::Bool cGameDepot::isUsedByCafe(const sDepotProductConfig& _product)
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe)
        return false;
    for (const cGameDevice* device : cafe->getDevices())
    {
        const sDeviceConfig* config = device ? device->getConfig() : nullptr;
        if (!config)
            continue;
        for (const sProductConfig* output : config->mOutputs)
            if (output && output->mDepotProduct == &_product)
                return true;
    }
    return false;
}

void cGameDepot::updateStocked()
{
    for (cDepotBox* box : mBoxes)
        box->setStocked(isUsedByCafe(*box->getProduct()));
}

void cGameDepot::updateContent()
{
    try
    {
        // The discounts are brought up to date first, because getReloadPrice counts them in.
        if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
            discounter->updateDiscountCounters();
        mReloadTotal = 0;
        // A box holding 12 of 30 is priced for 18 units. Boxes that are not stocked add nothing.
        for (cDepotBox* box : mBoxes)
            if (box->isStocked())
                mReloadTotal += box->getReloadPrice(box->getCapacity() - box->getCount());
        mTotal->setString(tez::UTFString(std::to_string(mReloadTotal)));
        const tez::cVector2& button = mReloadAll->getPosition();
        // The caption stands at an offset from the button while there is a total to show; when
        // nothing is missing, the branch below moves it onto the button itself.
        mCaption->setPosition(tez::cVector2(button.x + mCaptionOffset.x, button.y + mCaptionOffset.y));
        if (mReloadTotal != 0)
        {
            const cGameMoney* wallet = cGameMoney::getInstance();
            mTotal->show();
            // A total the player cannot pay turns gray, but the button stays enabled: onReloadAll
            // does the refusing.
            mTotal->setGray(!wallet || wallet->getMoney() < mReloadTotal);
            mReloadAll->enable();
            mCaption->setString(mReloadText);
        }
        else
        {
            mTotal->hide();
            mCaption->setString(mFullText);
            mCaption->setPosition(button);
            mReloadAll->disable();
        }
        for (cDepotBox* box : mBoxes)
            box->update();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::updateContent");
    }
}

// Gives null when no box has this Id, and the list then keeps its place.
tez::cView* cGameDepot::scrollToProduct(const tez::String& _name)
{
    try
    {
        tez::Int i = 0;
        for (tez::cView* item : mList->getItems())
        {
            cDepotBox* box = dynamic_cast<cDepotBox*>(item);
            if (box && box->getProduct() && box->getProduct()->mId == _name)
            {
                // The first scroll takes back the present offset, with getValue as a percentage of
                // the container's height: 25 at a height of 400 gives 100.
                const tez::Float height = mList->getContainer()->getSize().y;
                const tez::Float value = mList->getScrollBox()->getValue();
                mList->scrollBy(tez::cVector2(0, height * value * 0.01f));
                // The boxes stand two to a row, so i / 2 is the row: item 5 is in row 2, and with
                // a box height of 100 and a delta of 10 the list moves by -220.
                mList->scrollBy(tez::cVector2(0, -(box->getSize().y + mList->getDelta()) * tez::Float(i / 2)));
                return box;
            }
            ++i;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::scrollToProduct");
    }
    return nullptr;
}

tez::cView* cGameDepot::getReloadAllButton() const
{
    return mReloadAll;
}

// Matches by address, as isUsedByCafe does. Null is an ordinary answer for a product without a
// box, and the callers check for it.
cDepotBox* cGameDepot::findBox(const sDepotProductConfig& _product) const
{
    for (cDepotBox* box : mBoxes)
        if (box->getProduct() == &_product)
            return box;
    return nullptr;
}

void cGameDepot::setCargo(const sDepotProductConfig& _product, tez::Int _count)
{
    try
    {
        if (cDepotBox* box = findBox(_product))
            box->setCountValue(_count);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::setCargo");
    }
}

// A result of 0 can mean an empty box or a product that has no box.
tez::Int cGameDepot::getCargo(const sDepotProductConfig& _product) const
{
    try
    {
        const cDepotBox* box = findBox(_product);
        return box ? box->getCount() : 0;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::getCargo");
    }
    return 0;
}

// Despite its name this changes nothing: it reads the level kept in the box. A product without a
// box gives 0, which is also a real level, so getVolume checks for the box separately.
tez::Int cGameDepot::setUpgrade(const sDepotProductConfig& _product) const
{
    try
    {
        const cDepotBox* box = findBox(_product);
        return box ? box->getUpgradeValue() : 0;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDepot::setUpgrade");
    }
    return 0;
}

tez::Int cGameDepot::getVolume(const sDepotProductConfig& _product) const
{
    const tez::Int level = setUpgrade(_product);
    // The level indexes mUpgrades: with three entries, levels 0 to 2 are valid and any other gives
    // a volume of 0.
    if (!findBox(_product) || level < 0 || tez::UInt(level) >= _product.mUpgrades.size())
        return 0;
    return std::max(0, _product.mUpgrades[tez::UInt(level)].mVolume);
}

// The level is stored first, because getVolume reads it back from the box. The threshold is cut to
// whole units: a volume of 25 with mThresholdFill 0.5 gives 12.
void cGameDepot::applyUpgrade(cDepotBox& _box, tez::Int _level)
{
    _box.setUpgradeValue(_level);
    const tez::Int volume = getVolume(*_box.getProduct());
    _box.setCapacity(volume);
    _box.setThreshold(tez::Int(tez::Float(volume) * mLook.mThresholdFill));
}

tez::Bool cGameDepot::isNoGoodsTipAt(const sDepotProductConfig& _product) const
{
    return mNoGoodsTip->isOwnVisible() && mNoGoodsProduct == &_product;
}

void cGameDepot::onReloadAll(tez::cView* _sender)
{
    cGameDepot* depot = _sender ? dynamic_cast<cGameDepot*>(_sender->getParent()) : nullptr;
    cGameMoney* wallet = cGameMoney::getInstance();
    if (!depot || !wallet)
        return;
    // The total is worked out again on the click, since stock or discounts may have changed since
    // it was last shown.
    depot->updateContent();
    // A local copy, because each updateContent overwrites mReloadTotal.
    const tez::Int total = depot->mReloadTotal;
    // It is all or nothing: a total of 120 is bought with exactly 120 in the wallet, while with
    // 119 no box is filled.
    if (total == 0 || total > wallet->getMoney())
    {
        tez::log::info("Depot: nothing refilled (total " + std::to_string(total) + ", money " +
                       std::to_string(wallet->getMoney()) + ")");
        return;
    }
    // The boxes are filled before the payment, so the refresh that follows it finds nothing
    // missing.
    for (cDepotBox* box : depot->mBoxes)
        if (box->isStocked())
            box->setCountValue(box->getCapacity());
    tez::log::info("Depot: every stocked product refilled for " + std::to_string(total));
    // Paying refreshes the shown depot through the money counter.
    wallet->addMoney(-total, true);
}

// This only starts the hide; endTransform gives the interface back once it is over. A sender whose
// parent is not the depot is ignored.
void cGameDepot::onCloseClick(tez::cView* _sender)
{
    if (cGameDepot* depot = _sender ? dynamic_cast<cGameDepot*>(_sender->getParent()) : nullptr)
        depot->hideAnimated();
}
