// A view's per-frame callback: a plain function taking the sender view, set
// and read like a function pointer. Setting or clearing it makes its owner ask
// itself again whether its process has work, so that a picture without any
// stays out of the UI frame's process walk.
#pragma once

namespace tez
{
    class cView;

    class cProcessHook
    {
    public:
        typedef void (*fOnView)(cView* _sender);

        explicit cProcessHook(cView& _owner, fOnView _callback = nullptr) : mOwner(_owner), mCallback(_callback) {}
        // A hook belongs to its owner: a copy is made with the owner's copy.
        cProcessHook(const cProcessHook&) = delete;

        cProcessHook& operator=(fOnView _callback);
        cProcessHook& operator=(const cProcessHook& _other) { return *this = _other.mCallback; }
        // Called as the function, tested and compared as the pointer.
        operator fOnView() const { return mCallback; }

    private:
        cView& mOwner;
        fOnView mCallback;
    };
}
