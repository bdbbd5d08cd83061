// The steps the quest hints (questTaskHints.h) share: the task behind the
// clicked help button, its targets, closing the quest dialog, the café's
// windows the hints open and point into, and taking the HUD and the scene
// from the player while a hint's window is up.
#pragma once

#include "Game/ui/iCafeWindows.h"
#include "utils/tezTypes.h"

namespace tez
{
    class cView;
}

struct sQuestTask;

namespace questHints
{
    // The task a help button carries as its user data; null without a
    // button or a task.
    const sQuestTask* taskOf(const tez::cView* _button);
    // The Id of the task's first target; null without a task or a target.
    const tez::String* firstTarget(const sQuestTask* _task);
    // Closes the quest dialog at once (the HUD and the café given back, no
    // quest current); nothing without a dialog.
    void closeQuestDialog();
    // The running café's windows; null without a café.
    iCafeWindows* cafeWindows();
    // _window of _windows opens turned to _key (the device, element, staff
    // record or recipe it is about); false when it did not open.
    tez::Bool openAt(iCafeWindows& _windows, iCafeWindows::eWindow _window, const tez::String& _key);
    // An arrow (kInterfaceArrow) in _window's view at the control _anchor;
    // false, with no arrow, when _anchor is null or no control.
    tez::Bool pointAt(iCafeWindows& _windows, iCafeWindows::eWindow _window, tez::cView* _anchor);
    // The HUD and the scene stop while _window is up, the modal shadow just
    // behind it, as the HUD's own buttons open their windows; the end of the
    // window's hide gives them back.
    void stopHudAndScene(const iCafeWindows& _windows, iCafeWindows::eWindow _window);
    // "Quest hint '<_hint>': <_what>" in the log.
    void logHint(const char* _hint, const tez::String& _what);
}
