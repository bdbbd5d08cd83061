// The numbers of an attribute text such as "0 1.5 -2", in order; none for a
// missing attribute.
#pragma once

#include <sstream>
#include <vector>

inline std::vector<double> attributeNumbers(const char* _text)
{
    std::vector<double> values;
    std::istringstream in(_text ? _text : "");
    for (double value; in >> value;)
        values.push_back(value);
    return values;
}
