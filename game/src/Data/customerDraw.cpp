/*
 * Chooses visitors by weight: both the draw of a kind and the filter on group compositions rest on
 * customerWeight, so they agree on which kinds a level has.
 */
#include "Data/customerDraw.h"

#include "Data/cGameDb.h"

tez::Float customerWeight(const sCustomerConfig& _customer, tez::UInt _level)
{
    const std::vector<tez::Float>& weights = _customer.mLevelWeights;
    if (weights.empty())
        return 0.0f;
    return _level < weights.size() ? weights[_level] : weights.back();
}

const sCustomerConfig* drawCustomerKind(const cGameDb& _db, tez::UInt _level, tez::Float _r)
{
    tez::Float sum = 0.0f;
    const sCustomerConfig* lastWeighted = nullptr;
    for (const auto& entry : _db.getCustomers())
    {
        const tez::Float weight = customerWeight(entry.second, _level);
        // Skipping these keeps a kind without a share from becoming the fallback in lastWeighted.
        if (weight <= 0.0f)
            continue;
        sum += weight;
        // With shares 0.2, 0.5 and 0.3 and _r = 0.6, the sums run 0.2, 0.7, so the second kind is
        // taken.
        if (sum > _r)
            return &entry.second;
        lastWeighted = &entry.second;
    }
    return lastWeighted;
}

std::vector<tez::UInt> candidateCompositions(const sCustomerGroupConfig& _group, tez::UInt _level)
{
    std::vector<tez::UInt> candidates;
    for (size_t i = 0; i < _group.mCompositions.size(); ++i)
    {
        const sCustomerGroupConfig::tComposition& composition = _group.mCompositions[i];
        // An empty composition would pass the loop untested, so it starts out rejected.
        bool allWeighted = !composition.empty();
        for (const sCustomerConfig* customer : composition)
            allWeighted = allWeighted && customer && customerWeight(*customer, _level) != 0.0f;
        if (allWeighted)
            candidates.push_back(tez::UInt(i));
    }
    return candidates;
}
