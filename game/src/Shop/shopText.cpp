/*
 * Puts a number into a text at its "{0}" mark.
 */
#include "Shop/shopText.h"

#include "ui/views/uiMultilineText.h"

#include <string>

namespace shopText
{
    tez::UTFString fill(const tez::UTFString& _text, tez::Int _value)
    {
        std::string text = _text.asUTF8();
        const std::string::size_type at = text.find("{0}");
        // Only the first mark is replaced, and a text without one comes back unchanged: "Level
        // {0}" with 5 gives "Level 5".
        if (at != std::string::npos)
            text.replace(at, 3, std::to_string(_value));
        return tez::UTFString(text);
    }

    void fillParagraph(tez::cMultilineText* _paragraph, const tez::UTFString& _format, tez::Int _value)
    {
        // The format is set first and read back, so the number goes into the text as the paragraph
        // holds it.
        _paragraph->setString(_format, true);
        _paragraph->setString(fill(_paragraph->getString(), _value), true);
    }
}
