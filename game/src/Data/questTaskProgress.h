// The progress rules of the quest task types: each decides whether a
// gameplay event reported under its type's id advances a task, changes
// nothing but the task's counter, and answers true when the task's quest
// must be examined for completion. A target matches a text when its Id
// equals the text exactly; targets are tried in list order and the first
// match decides. "Counts" means: the counter goes up by 1, once per event
// however many targets match, and the answer is true.
//
// The rules read the running café and the records in the sight they are
// handed. The last argument is unused.
#pragma once

#include "utils/tezTypes.h"

struct sQuestEvent;
struct sQuestSight;
struct sQuestTask;

// Always counts.
tez::Bool progressCount(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                        tez::Int _value, tez::Bool _flag);
// False; changes nothing.
tez::Bool progressNever(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                        tez::Int _value, tez::Bool _flag);
// True without changing the counter: the quest is examined again.
tez::Bool progressRecheck(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                          tez::Int _value, tez::Bool _flag);
// Counts when a target matches the event's Id; an event without an object
// matches nothing.
tez::Bool progressMatchTarget(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                              tez::Int _value, tez::Bool _flag);
// A recipe made: counts when a target matches the recipe's Id, or a target
// is "drinks", "deserts" or "icecreams" and the recipe is of that kind.
tez::Bool progressMakeDrink(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                            tez::Int _value, tez::Bool _flag);
// A device bought or upgraded, or none (re-evaluation): counts at the first
// target T that is the event's Id (none: the empty text), or whose device
// stands mounted, or whose device has a later upgrade stage standing, or
// whose device is a style item (style types 1 to 4) that is the café's
// current style of its type or the upgrade parent of that style.
tez::Bool progressUpgradeDevice(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                tez::Int _value, tez::Bool _flag);
// An exterior element bought, or none: counts at the first target that is
// the event's Id or an exterior element the café has bought.
tez::Bool progressBuyExterior(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                              tez::Int _value, tez::Bool _flag);
// A staff record hired, or none: counts at the first target that is the
// event's Id or whose staff member stands on the café's scene.
tez::Bool progressHirePersonnel(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                tez::Int _value, tez::Bool _flag);
// A staff record's level bought (_value: the level), or none: counts at the
// first target that names the event's staff record (none: a staff member
// of the target's record exists) and whose Additional is at most _value or
// at most that member's shop level.
tez::Bool progressPersonnelLevel(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                 tez::Int _value, tez::Bool _flag);
// An expansion bought (the number: its Level; 0 on re-evaluation): counts at
// the first target whose Id, read as a level, is the event's number or at
// most the Level of the café's current expansion. Ids that are not
// numbers match nothing.
tez::Bool progressExpandTerritory(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                  tez::Int _value, tez::Bool _flag);
// Products handed over at once (the number): counts at the first target
// whose Additional equals it.
tez::Bool progressOneHand(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                          tez::Int _value, tez::Bool _flag);
// A visitor who has paid: a "mood6" visitor counts; any other sets the
// counter back to 0 unless it has already reached the task's Count. Always
// true.
tez::Bool progressHappyStreak(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                              tez::Int _value, tez::Bool _flag);
// Recounts from scratch, for each target: 1 when a later upgrade stage of
// its device stands, and 1 per mounted device of that record. An unchanged
// total answers false; another becomes the counter (it may go down) and
// answers true.
tez::Bool progressItemsOnLocation(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                  tez::Int _value, tez::Bool _flag);
// Adds the event's number to the counter; true.
tez::Bool progressAddEvent(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                           tez::Int _value, tez::Bool _flag);
// At the first target that matches the event's Id adds _value (an amount,
// a negative one adds nothing) to the counter; true. Else false.
tez::Bool progressAddValue(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                           tez::Int _value, tez::Bool _flag);
// A recipe served (its Id) to a customer (the event's customer): counts
// when one target matches the recipe and one, the same or another, the
// customer.
tez::Bool progressServeDrink(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                             tez::Int _value, tez::Bool _flag);
// A visitor who has paid, in the mood "mood6": counts at the first target
// that is its customer or empty.
tez::Bool progressHappyClient(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                              tez::Int _value, tez::Bool _flag);
// A visitor whose group has been served: counts when a target matches the
// group.
tez::Bool progressGroupServiced(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                tez::Int _value, tez::Bool _flag);
// A staff record's salary level set (_value), or none: counts at the first
// target that is the event's Id with an Additional at most _value, or whose
// staff member exists with a salary level at least the Additional.
tez::Bool progressSalary(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                         tez::Int _value, tez::Bool _flag);
// A barista (its staff record's Id) cooked a recipe of _value components:
// counts at the first target that is the barista's Id and whose Additional
// equals _value.
tez::Bool progressBaristaCook(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                              tez::Int _value, tez::Bool _flag);
