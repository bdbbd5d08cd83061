// The view and profile test helpers, built into this binary too.
#include "../profile/profileFixture.cpp"
#include "../ui/uiTestSupport.cpp"
