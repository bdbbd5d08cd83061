/*
 * Formats doubles as short decimal text that does not depend on the user's locale.
 */
#include "ogreXmlText.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace assetgen
{
    std::string formatNumber(double _value)
    {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::fixed << std::setprecision(6) << _value;
        std::string text = out.str();
        // 1.500000 becomes 1.5, while 2.000000 becomes "2." and then loses its point. A tiny
        // negative such as -0.0000001 ends as "-0".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text == "-0" ? "0" : text;
    }

    std::string xyzAttributes(const sVector3& _vector)
    {
        return " x=\"" + formatNumber(_vector.x) + "\" y=\"" + formatNumber(_vector.y) + "\" z=\"" +
               formatNumber(_vector.z) + "\"";
    }
}
