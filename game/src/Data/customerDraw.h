// The draws of visitor generation: which customer kind comes next, and
// which compositions a group may come in, both at the player's level.
#pragma once

#include "utils/tezTypes.h"

#include <vector>

class cGameDb;
struct sCustomerConfig;
struct sCustomerGroupConfig;

// The kind's share of the visitors at a level (the last level's share past
// the end of its list; 0 without any).
tez::Float customerWeight(const sCustomerConfig& _customer, tez::UInt _level);

// Walks the kinds in Id order adding up their shares at _level and takes the
// first at which the sum exceeds _r. When none does (every share is 0, or _r
// reaches the total), the last kind with a share above 0; null when no kind
// has one.
const sCustomerConfig* drawCustomerKind(const cGameDb& _db, tez::UInt _level, tez::Float _r);

// The indices, in order, of the group's compositions in which every kind
// has a share above 0 at _level.
std::vector<tez::UInt> candidateCompositions(const sCustomerGroupConfig& _group, tez::UInt _level);
