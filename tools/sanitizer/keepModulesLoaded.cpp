// Linked into the programs of the sanitizer build only.
//
// LeakSanitizer reports when the process ends. A leak from inside a shared
// object that was unloaded before then (the GL driver goes with OGRE's render
// system at shutdown) is reported without a module name, and no suppression
// can match it. Unloading nothing keeps every module mapped until the end, so
// the driver's own leaks carry its name and the suppression file applies.
extern "C" int dlclose(void*)
{
    return 0;
}
