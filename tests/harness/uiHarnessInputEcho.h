// Handlers bound in the UI input router for one owner view that print every
// mouse and key event they receive, in UI coordinates, as one stdout line
// each:
//   "mouse move <x> <y>", "mouse press <button> <x> <y>",
//   "mouse release <button> <x> <y>", "key press <code>", "key release <code>"
// A test reads them as proof that the harness took its input in.
#pragma once

namespace tez
{
    class cView;
}

namespace tez::harness
{
    class cHarnessInputEcho
    {
    public:
        // Binds the handlers for _owner, which must outlive this object.
        explicit cHarnessInputEcho(cView* _owner);
        // Unbinds them.
        ~cHarnessInputEcho();

        cHarnessInputEcho(const cHarnessInputEcho&) = delete;
        cHarnessInputEcho& operator=(const cHarnessInputEcho&) = delete;

    private:
        cView* mOwner;
    };
}
