// The three process-wide tables that bind a quest task type's id to its
// handlers: the hint shown behind a task row's help button, the progress
// rule that counts gameplay events and the condition that offers the help
// button. Ids compare byte-wise and case-sensitively.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cView;
}
struct sQuestEvent;
struct sQuestSight;
struct sQuestTask;

// Runs when the help button of a task row is clicked; the task is the
// button's user data. A type without one (null) offers no help button.
typedef void (*tTaskHintFunc)(tez::cView* _button);
// Whether an event (what it concerns, and a value whose meaning the type
// fixes) advances the task, as the café and records in sight stand; true
// when the task's quest must be examined.
typedef tez::Bool (*tTaskProgressFunc)(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                       tez::Int _value, tez::Bool _flag);
// Whether the task row offers its help button, as the café and records in
// sight stand.
typedef tez::Bool (*tTaskConditionFunc)(const sQuestSight& _sight);

// Fills the three tables for the 52 task types the game knows
// (questTaskTypes.cpp), each with its progress rule (questTaskProgress.h),
// its condition (questTaskConditions.h) and no hint: the hints are set
// apart (setQuestTaskHint). The game database calls it before it reads
// "game/gamedb.xml"; filling them again keeps the entries already there.
void registerQuestTaskHandlers();

// Adds one task type's handlers; an id already in a table keeps its entry.
void addQuestTaskHandlers(const tez::String& _id, tTaskHintFunc _hint, tTaskProgressFunc _progress,
                          tTaskConditionFunc _condition);

// Binds _hint to the task type _id, replacing the hint it had; the type's
// other handlers are untouched (it may be registered later). The hints open
// the café's windows, so the layer that owns the windows brings them
// (Quests/questTaskHints.h), before the game database reads its task list.
void setQuestTaskHint(const tez::String& _id, tTaskHintFunc _hint);

// The handler registered for the id, or null.
tTaskHintFunc findTaskHintHandler(tez::String _id);
tTaskProgressFunc findTaskProgressHandler(tez::String _id);
tTaskConditionFunc findTaskConditionHandler(tez::String _id);
