/*
 * Fits text by trial: each candidate is set on the line and its laid-out width read back.
 */
#include "textFit.h"

#include "ui/views/uiTextLine.h"

using namespace tez;

namespace textFit
{
    void setStringWithin(cTextLine& _line, const UTFString& _text, Float _maxWidth)
    {
        _line.setString(_text);
        if (_line.getWidth() <= _maxWidth)
            return;
        const UTFString ellipsis("...");
        // The whole text was too wide, so lengths run from size - 1 down, dropping one character
        // at a time.
        for (size_t length = _text.size(); length-- > 0;)
        {
            UTFString cut = _text.substr(0, length);
            while (!cut.empty() && cut[cut.size() - 1] == ' ')
                cut.erase(cut.size() - 1);
            if (cut.empty())
                break;
            _line.setString(cut + ellipsis);
            if (_line.getWidth() <= _maxWidth)
                return;
        }
        _line.setString(ellipsis);
    }
}
