/*
 * Shows one employee of the staff window, either as an offer to hire or as hired staff, and
 * carries out hiring, firing, raising the level and setting the salary. Loading builds the
 * controls and wires static handlers, which find their slot through the sender's parent. update()
 * hides everything and then fills the free or the bought view, depending on whether the café has
 * the employee. Each action changes the employee, the café or the money first and refreshes the
 * view after that, so the controls show the result. mPersonal has to be set with a config before
 * any of this has an effect.
 */
#include "cStaffItem.h"

#include "Base/cMoneyButton.h"
#include "Base/cTipBase.h"
#include "Data/sPersonalConfig.h"
#include "Data/sQuestEvent.h"
#include "Game/cCafeVisit.h"
#include "Game/cGameProfile.h"
#include "Game/iAwardCounter.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cMusician.h"
#include "Hud/cGameMoney.h"
#include "Windows/staffSlotRules.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiScrollBox.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <iomanip>
#include <sstream>
#include <string>

namespace
{
    // Names the code writes to. A layout without one of them still loads: loadXML logs the gap and
    // setText passes over it.
    const char* const kHireTextsRequired[] = {"HirePrice", "StaffName"};
    const char* const kPaidTextsRequired[] = {"PaidLevel", "PaidName", "CurrentSalary", "SalaryTimer", "TimeText"};
    // The list at index k belongs to level k + 1.
    const char* const kLevelListNames[cStaffItem::kLevelPictureLists] = {"Level1Pictures", "Level2Pictures",
                                                                         "Level3Pictures"};
    // The picture in each level list that is shown even before the level is reached.
    const char* const kIconLevel = "Iconlevel";

    tez::UTFString utf(const tez::String& _text)
    {
        return tez::UTFString(_text);
    }

    tez::UTFString decimal(tez::Int _value)
    {
        return utf(std::to_string(_value));
    }

    // Minutes between salaries with at most six significant digits and no
    // trailing zeros: 5 for 300 seconds, 0.5 for 30.
    tez::String minutesOf(tez::Float _seconds)
    {
        std::ostringstream text;
        // The stream drops trailing zeros, where std::to_string would write 5.000000 for 300
        // seconds.
        text << std::setprecision(6) << (_seconds / 60.0f);
        return text.str();
    }

    // Works for direct children of the slot, which is how the buttons and the salary slider are
    // made. A null sender, or one with another parent, gives null and the handlers then do
    // nothing.
    cStaffItem* slotOf(tez::cView* _sender)
    {
        return _sender ? dynamic_cast<cStaffItem*>(_sender->getParent()) : nullptr;
    }

    template <typename T>
    void showAll(const std::map<tez::UTFString, T*>& _controls, tez::Bool _show)
    {
        for (const auto& entry : _controls)
        {
            if (_show)
                entry.second->show();
            else
                entry.second->hide();
        }
    }

    tez::String staffName(const sPersonalConfig& _config)
    {
        return "'" + _config.mId + "'";
    }

    // Used for the log lines; the check whether a price can be paid is in pay().
    tez::Int money()
    {
        const cGameMoney* counter = cGameMoney::getInstance();
        return counter ? counter->getMoney() : 0;
    }
}

// The fixed controls exist from here on, so loadXML can anchor the tip to the hire button before
// that button is bound to its layout. The kit is kept because loadXML makes further buttons and a
// tip with it.
cStaffItem::cStaffItem(tez::cView* _parent, cWidgetKit& _kit)
    : tez::cPicture(_parent),
      mKit(_kit),
      mHireDescriptionText(new tez::cMultilineText(this)),
      mHireButton(new cMoneyButton(this, _kit)),
      mPaidDescriptionText(new tez::cMultilineText(this)),
      mFireButton(new tez::cTextAnimButton(this)),
      mSalaryLevel(new tez::cScrollBox(this)),
      mSalaryFloat(new tez::cProgressFloat(this))
{
}

// Makes one control for each child element of _list and files it under the element's name; an
// absent list leaves the map as it was. The lookups by name in setText, showText and textOf depend
// on these keys.
template <typename T>
void cStaffItem::loadList(tez::iXml* _xml, const char* _list, std::map<tez::UTFString, T*>& _controls)
{
    tez::iXml* list = nullptr;
    if (!_xml->getChild(_list, list))
        return;
    tez::iXml* element = nullptr;
    tez::String name;
    for (tez::UInt i = 0; list->getChild(i, element, &name); ++i)
    {
        T* control = new T(this);
        control->loadXML(element);
        const tez::UTFString key = utf(name);
        const auto it = _controls.find(key);
        if (it != _controls.end())
        {
            tez::log::warning("Staff slot in '" + _xml->getDocumentName() + "': " + _list + " has two '" + name +
                              "'; the later one counts");
            // The earlier control has to go before its map entry is overwritten, since the map
            // holds the slot's pointer to it. Left in place it would remain a child of the slot
            // that showAll could no longer hide.
            tez::discard(it->second);
        }
        _controls[key] = control;
    }
}

// Builds the optional lists first, then binds the fixed children, and connects the handlers when
// the controls are complete. Missing texts and icons are logged, and the slot works without them.
void cStaffItem::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cPicture::loadXML(_xml);
        const tez::String& where = _xml->getDocumentName();
        if (_xml->getAttribute("bookmark_id").empty())
            tez::log::warning("Staff slot in '" + where + "' has no bookmark_id: it pairs with no tab");
        else
            tez::fromString(mBookmarkId, _xml->getAttribute("bookmark_id"));

        tez::iXml* tip = nullptr;
        if (_xml->getChild("NoDeviceTip", tip))
        {
            mNoDeviceTip = new cTipBase(this, mKit);
            mNoDeviceTip->loadXML(tip);
            mNoDeviceTip->setAnchor(mHireButton);
            mNoDeviceTip->hide();
        }

        loadList(_xml, "HireTexts", mHireTexts);
        loadList(_xml, "HirePictures", mHirePictures);
        loadList(_xml, "PaidTexts", mPaidTexts);
        loadList(_xml, "PaidPictures", mPaidPictures);

        tez::iXml* buttons = nullptr;
        if (_xml->getChild("LevelButtons", buttons))
        {
            tez::iXml* element = nullptr;
            // The order in the layout gives the buttons their meaning: the button at index n
            // carries the price of level n + 1. They share one handler, which does not look at the
            // index.
            for (tez::UInt i = 0; buttons->getChild(i, element); ++i)
            {
                cMoneyButton* button = new cMoneyButton(this, mKit);
                button->loadXML(element);
                button->setOnClick(&cStaffItem::onLevelClick);
                mLevelButtons.push_back(button);
            }
        }
        for (tez::UInt k = 0; k < kLevelPictureLists; ++k)
            loadList(_xml, kLevelListNames[k], mLevelPictures[k]);

        bindChildren(_xml, {{"HireDescriptionText", mHireDescriptionText, REQUIRED},
                            {"PaidDescriptionText", mPaidDescriptionText, REQUIRED},
                            {"HireButton", mHireButton, REQUIRED},
                            {"FireButton", mFireButton, REQUIRED},
                            {"SalaryLevel", mSalaryLevel, REQUIRED},
                            {"SalaryFloat", mSalaryFloat, REQUIRED}});
        // The tip was anchored before the hire button was bound to its layout, so its place is
        // worked out again now.
        if (mNoDeviceTip)
            mNoDeviceTip->updatePos();
        // The buttons' own tips come from shared layouts: they are lifted in
        // front of the slot, wherever the window stands.
        liftTip(mHireButton->getNoMoneyTip());
        for (cMoneyButton* button : mLevelButtons)
            liftTip(button->getNoMoneyTip());

        mHireButton->setOnClick(&cStaffItem::onHireClick);
        mFireButton->setOnClick(&cStaffItem::onFireClick);
        mSalaryLevel->setOnValueChanged(&cStaffItem::onSalaryChanged);
        mSalaryLevel->setOnDrag(&cStaffItem::onSalaryDrag);

        for (const char* name : kHireTextsRequired)
            if (!mHireTexts.count(utf(name)))
                tez::log::warning("Staff slot in '" + where + "' has no HireTexts " + name);
        for (const char* name : kPaidTextsRequired)
            if (!mPaidTexts.count(utf(name)))
                tez::log::warning("Staff slot in '" + where + "' has no PaidTexts " + name);
        for (tez::UInt k = 0; k < kLevelPictureLists; ++k)
            if (!mLevelPictures[k].count(utf(kIconLevel)))
                tez::log::warning("Staff slot in '" + where + "' has no " + kLevelListNames[k] + " " + kIconLevel);
        // Read once, before updateBoughtSlot writes to the same text. Taking the prefix from the
        // control later would pile the numbers up: "Level " would become "Level 2" and then "Level
        // 23".
        mPaidLevelTemplate = textOf(mPaidTexts, utf("PaidLevel"));
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffItem::loadXML");
    }
}

// Raises a tip to at least kTipLift in front of the slot. A null tip is passed over, and one that
// is already further in front keeps its depth.
void cStaffItem::liftTip(cTipBase* _tip) const
{
    if (_tip && _tip->getDeep() < getDeep() + kTipLift)
        _tip->setDeep(getDeep() + kTipLift);
}

// An absent name gives an empty text, so a layout without PaidLevel yields an empty prefix.
tez::UTFString cStaffItem::textOf(const tTexts& _texts, const tez::UTFString& _name)
{
    const auto it = _texts.find(_name);
    return it == _texts.end() ? tez::UTFString() : it->second->getString();
}

// An absent name is passed over in silence, as loadXML has already logged the ones the code needs.
void cStaffItem::setText(const tTexts& _texts, const tez::UTFString& _name, const tez::UTFString& _text)
{
    const auto it = _texts.find(_name);
    if (it != _texts.end())
        it->second->setString(_text, true);
}

void cStaffItem::showText(const tTexts& _texts, const tez::UTFString& _name, tez::Bool _show)
{
    const auto it = _texts.find(_name);
    if (it == _texts.end())
        return;
    if (_show)
        it->second->show();
    else
        it->second->hide();
}

// Rebuilds the whole slot and is the call to use whenever the employee is hired or fired. Without
// an employee or a config it returns early and leaves the slot as it stands.
void cStaffItem::update()
{
    try
    {
        if (!mPersonal || !mPersonal->getConfig())
            return;
        const sPersonalConfig& config = *mPersonal->getConfig();
        if (!staffSlotRules::neededDevice(config.mType).empty())
        {
            // The condition is attached just for kinds of staff that need a device in the café.
            // Without the tip canHire still refuses, but the player is not told why, hence the
            // warning.
            mHireButton->condition = &cStaffItem::canHire;
            if (!mNoDeviceTip)
                tez::log::warning("Staff slot " + std::to_string(mBookmarkId) +
                                  " has no NoDeviceTip: its hire button cannot tell the missing " +
                                  staffSlotRules::neededDevice(config.mType));
        }

        // Both views share the slot, so everything is hidden before one of them is shown. The two
        // methods below mostly show controls and rely on this to remove what the other view left.
        showAll(mHireTexts, false);
        showAll(mHirePictures, false);
        showAll(mPaidTexts, false);
        showAll(mPaidPictures, false);
        for (const tPictures& list : mLevelPictures)
            showAll(list, false);
        mHireDescriptionText->hide();
        mPaidDescriptionText->hide();
        mHireButton->hide();
        mFireButton->hide();
        for (cMoneyButton* button : mLevelButtons)
            button->hide();
        mSalaryFloat->hide();
        mSalaryLevel->hide();

        mHireButton->setPrice(config.mHirePrice);
        const cGameProfile* cafe = cGameProfile::getInstance();
        // The café's own list decides by id, not a flag in the employee. Without a café the slot
        // counts as free.
        if (cafe && cafe->hasPersonal(config.mId))
            updateBoughtSlot();
        else
            updateFreeSlot();
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffItem::update");
    }
}

// Fills and shows the hiring view. It hides nothing itself, so it has to follow the hiding in
// update().
void cStaffItem::updateFreeSlot()
{
    try
    {
        if (!mPersonal || !mPersonal->getConfig())
            return;
        const sPersonalConfig& config = *mPersonal->getConfig();
        mHireDescriptionText->setString(utf(config.mDescription), true);
        mHireDescriptionText->show();
        setText(mHireTexts, utf("HirePrice"), decimal(config.mHirePrice));
        // The offer carries the name of the group; the employee's own name appears in PaidName
        // once hired.
        setText(mHireTexts, utf("StaffName"), mGroupName);
        mHireButton->show();
        mHireButton->enable();
        showAll(mHireTexts, true);
        showAll(mHirePictures, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffItem::updateFreeSlot");
    }
}

// Fills and shows the view of a hired employee. buyLevel() calls it directly, without the hiding
// in update(), so each level button is explicitly shown or hidden here and the texts with
// exceptions are hidden again.
void cStaffItem::updateBoughtSlot()
{
    try
    {
        if (!mPersonal || !mPersonal->getConfig())
            return;
        const sPersonalConfig& config = *mPersonal->getConfig();
        const tez::Int level = mPersonal->getShopLevel();
        // Baristas and waiters have a salary timer; for other kinds the timer text is neither
        // filled nor shown.
        const tez::Bool paidByTime =
            config.mType == sPersonalConfig::KIND_BARISTA || config.mType == sPersonalConfig::KIND_WAITER;

        mPaidDescriptionText->setString(utf(config.mDescription), true);
        mPaidDescriptionText->show();
        // The number goes onto a copy, so the template stays clean for the next refresh.
        tez::UTFString levelText = mPaidLevelTemplate;
        levelText.append(decimal(level));
        setText(mPaidTexts, utf("PaidLevel"), levelText);
        setText(mPaidTexts, utf("PaidName"), utf(config.mName));
        setText(mPaidTexts, utf("CurrentSalary"), decimal(mPersonal->getSalary()));
        if (paidByTime)
        {
            setText(mPaidTexts, utf("SalaryTimer"), utf(cMusician::formatMinSec(mPersonal->getSalaryTimer())));
            setText(mPaidTexts, utf("TimeText"), utf(minutesOf(config.mSalaryTime)));
        }

        showAll(mPaidTexts, true);
        showAll(mPaidPictures, true);
        // These exceptions have to come after showAll, which would bring the texts back. A level
        // of 0 means no level has been bought, so no level text is shown.
        if (!paidByTime)
            showText(mPaidTexts, utf("SalaryTimer"), false);
        if (level == 0)
            showText(mPaidTexts, utf("PaidLevel"), false);
        mFireButton->show();

        putSalaryOnControls(tez::Float(mPersonal->getSalary()));
        mSalaryFloat->show();
        mSalaryLevel->show();

        for (tez::UInt k = 0; k < kLevelPictureLists; ++k)
        {
            const tPictures& list = mLevelPictures[k];
            const auto icon = list.find(utf(kIconLevel));
            if (icon != list.end())
                icon->second->show();
            // At level 2 the lists at k = 0 and k = 1 are shown in full with an opaque icon, since
            // 2 >= 1 and 2 >= 2. For k = 2 the test 2 >= 3 fails, and just the icon appears with
            // the alpha it already has.
            if (level >= tez::Int(k + 1))
            {
                showAll(list, true);
                if (icon != list.end())
                    icon->second->setAlpha(1.0f);
            }
        }

        const tez::UInt priced = tez::UInt(config.mLevelPrices.size());
        // This method runs at each refresh, so the flag keeps the warning to one per slot. Three
        // buttons with two prices set it off.
        if (mLevelButtons.size() > priced && !mShortPricesLogged)
        {
            mShortPricesLogged = true;
            tez::log::warning("Staff record " + staffName(config) + " has " + std::to_string(priced) +
                              " LevelPrices for " + std::to_string(mLevelButtons.size()) +
                              " level buttons: the levels without a price cannot be bought");
        }
        for (tez::UInt n = 0; n < mLevelButtons.size(); ++n)
        {
            cMoneyButton* button = mLevelButtons[n];
            tez::Int price = 0;
            // The index stands in for the level already reached: n = 0 asks for the price of level
            // 1, just as buyLevel() asks with the employee's current level. Without a price the
            // button's text is cleared so that no old number remains.
            if (staffSlotRules::nextLevelPrice(config.mLevelPrices, tez::Int(n), price))
            {
                button->setText(decimal(price));
                button->setPrice(price);
            }
            else
                button->setText(tez::UTFString());
            // Visibility and enabling are separate answers, worked out from the button's index,
            // the level reached and the number of priced levels. Both are applied in either
            // direction, because the button may still be in the state of an earlier level.
            const staffSlotRules::sLevelButton look = staffSlotRules::levelButton(n, level, priced);
            if (look.mVisible)
                button->show();
            else
                button->hide();
            if (look.mEnabled)
                button->enable();
            else
                button->disable();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffItem::updateBoughtSlot");
    }
}

// Sets the bar and the slider together but leaves the employee's salary alone. They have to agree,
// because onSalaryDrag reads the chosen value from the bar when the slider is let go.
void cStaffItem::putSalaryOnControls(tez::Float _value)
{
    mSalaryFloat->setCurrentValue(_value);
    mSalaryFloat->progressChanged();
    mSalaryLevel->setValue(_value);
    mSalaryLevel->placeSlider();
}

// Puts the employee's actual salary back on the controls and in the text. After a drag this moves
// the slider from where it was let go to the salary that really applies.
void cStaffItem::refreshSalary()
{
    if (!mPersonal)
        return;
    putSalaryOnControls(tez::Float(mPersonal->getSalary()));
    setText(mPaidTexts, utf("CurrentSalary"), decimal(mPersonal->getSalary()));
}

// True when the kind of staff needs no device, which includes a slot without an employee. When one
// is needed and there is no café, the answer is false.
tez::Bool cStaffItem::hasNeededDevice() const
{
    const sPersonalConfig* config = mPersonal ? mPersonal->getConfig() : nullptr;
    const tez::String device = config ? staffSlotRules::neededDevice(config->mType) : tez::String();
    if (device.empty())
        return true;
    const cGameProfile* cafe = cGameProfile::getInstance();
    return cafe && cafe->findDeviceByConfigName(device);
}

// Checks and takes the price in one step; on false nothing has been taken. Having exactly the
// price is enough: 100 coins pay a price of 100 and leave 0. Without a money counter nothing can
// be bought.
tez::Bool cStaffItem::pay(tez::Int _price)
{
    cGameMoney* counter = cGameMoney::getInstance();
    if (!counter || counter->getMoney() < _price)
        return false;
    counter->setMoney(counter->getMoney() - _price, true);
    return true;
}

// The checks run from free to costly: employee and café, then the device, then the payment.
// Nothing is charged until the other conditions hold, and the employee joins the café only after
// the price is paid.
void cStaffItem::hire()
{
    try
    {
        cGameProfile* cafe = cGameProfile::getInstance();
        if (!mPersonal || !mPersonal->getConfig() || !cafe)
            return;
        const sPersonalConfig& config = *mPersonal->getConfig();
        // Asked again here, so the rule holds even if the click did not pass through the button's
        // condition.
        if (!hasNeededDevice())
            return;
        if (!pay(config.mHirePrice))
            return;
        cafe->addPersonalToScene(config.mId);
        mPersonal->placeAtEntrance();
        tez::log::info("Staff window: " + staffName(config) + " hired for " + std::to_string(config.mHirePrice) +
                       ", money left " + std::to_string(money()));
        // The café now has the employee, so this switches the slot to the bought view.
        update();
        cCafeVisit& visit = mPersonal->visit();
        visit.get<iQuestEvents>().incrementTask("hire_personnel", sQuestEvent(&config), 0);
        visit.get<iAwardCounter>().incCounter(iAwardCounter::AWARD_PERSONNEL);
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffItem::hire");
    }
}

// Buys the level after the current one, whichever level button was clicked. At level 1 it looks up
// the price of level 2, and on payment the employee is set to 2. Without a price or enough money
// the level stays.
void cStaffItem::buyLevel()
{
    try
    {
        if (!mPersonal || !mPersonal->getConfig())
            return;
        const sPersonalConfig& config = *mPersonal->getConfig();
        tez::Int price = 0;
        if (!staffSlotRules::nextLevelPrice(config.mLevelPrices, mPersonal->getShopLevel(), price))
            tez::log::warning("Staff record " + staffName(config) + " has no price for level " +
                              std::to_string(mPersonal->getShopLevel() + 1));
        else if (pay(price))
        {
            const tez::Int level = mPersonal->getShopLevel() + 1;
            mPersonal->setShopLevel(level);
            // Called after the new level is stored, so that whatever reacts to the change can read
            // it.
            mPersonal->onShopLevelChanged();
            tez::log::info("Staff window: " + staffName(config) + " raised to level " + std::to_string(level) +
                           " for " + std::to_string(price) + ", money left " + std::to_string(money()));
            mPersonal->visit().get<iQuestEvents>().incrementTask("upgrade_personnel_level", sQuestEvent(&config),
                                                                 level);
        }
        // Runs after a refusal as well. The employee remains hired, so the bought view is refilled
        // without the full rebuild of update().
        updateBoughtSlot();
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffItem::buyLevel");
    }
}

// Takes the employee out of the café and returns the slot to the hiring view; no money is paid
// back. The employee object has to outlive the removal, because the log line, update() and the
// award counter still use it or its config.
void cStaffItem::fire()
{
    try
    {
        cGameProfile* cafe = cGameProfile::getInstance();
        if (!mPersonal || !mPersonal->getConfig() || !cafe)
            return;
        const sPersonalConfig& config = *mPersonal->getConfig();
        cafe->removePersonalFromScene(config.mId);
        tez::log::info("Staff window: " + staffName(config) + " fired");
        update();
        iAwardCounter& awards = mPersonal->visit().get<iAwardCounter>();
        // The counterpart of the count made in hire(), so hiring and firing the same person in
        // turn does not build up the award.
        awards.addCounter(iAwardCounter::AWARD_PERSONNEL, -1);
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffItem::fire");
    }
}

// Turns the slider's free value into one of the salaries listed in the config and gives it to the
// employee. Without a list the salary stays, and the controls are put back to it.
void cStaffItem::chooseSalary(tez::Float _value)
{
    try
    {
        if (!mPersonal || !mPersonal->getConfig())
            return;
        const sPersonalConfig& config = *mPersonal->getConfig();
        tez::UInt salary = 0;
        if (!staffSlotRules::snapSalary(config.mSalaryLevels, _value, salary))
        {
            tez::log::warning("Staff record " + staffName(config) + " has no SalaryLevels: the salary stays " +
                              std::to_string(mPersonal->getSalary()));
            refreshSalary();
            return;
        }
        mPersonal->setSalary(tez::Int(salary));
        tez::log::info("Staff window: " + staffName(config) + " paid " + std::to_string(salary));
        mPersonal->visit().get<iQuestEvents>().incrementTask("set_personel_salary", sQuestEvent(&config),
                                                             tez::Int(salary));
        // The value let go and the salary chosen may differ, so the controls are set once more
        // from the employee.
        refreshSalary();
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffItem::chooseSalary");
    }
}

// The click handlers are static and receive just the sender, so they look up the slot and leave
// the work to its methods.
void cStaffItem::onHireClick(tez::cView* _sender)
{
    if (cStaffItem* slot = slotOf(_sender))
        slot->hire();
}

void cStaffItem::onFireClick(tez::cView* _sender)
{
    if (cStaffItem* slot = slotOf(_sender))
        slot->fire();
}

// Serves all level buttons; buyLevel() works out the level from the employee, not from the sender.
void cStaffItem::onLevelClick(tez::cView* _sender)
{
    if (cStaffItem* slot = slotOf(_sender))
        slot->buyLevel();
}

// While the slider moves, the bar follows it and the employee's salary stays as it is. Salary, log
// line and quest event wait for the release in onSalaryDrag.
void cStaffItem::onSalaryChanged(tez::cView* _sender, tez::Float _value)
{
    if (cStaffItem* slot = slotOf(_sender))
        slot->putSalaryOnControls(_value);
}

void cStaffItem::onSalaryDrag(tez::cView* _sender, tez::Bool _dragging)
{
    // The start of a drag needs no action; the salary is chosen once, at its end.
    if (_dragging)
        return;
    // The bar has followed the drag: its value is where the slider was let go.
    if (cStaffItem* slot = slotOf(_sender))
        slot->chooseSalary(slot->mSalaryFloat->getCurrentValue());
}

// The hire button's condition: true lets the hire go ahead, false refuses it. A button without a
// slot is not held back. The tip is handed to the button just before the refusal, so it explains
// the missing device.
tez::Bool cStaffItem::canHire(cMoneyButton* _button)
{
    cStaffItem* slot = slotOf(_button);
    if (!slot || slot->hasNeededDevice())
        return true;
    if (slot->mNoDeviceTip)
        _button->setConditionTip(slot->mNoDeviceTip);
    return false;
}
