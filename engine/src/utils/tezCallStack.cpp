/*
 * Builds the text trace of an error as it passes outward through nested catch blocks, and keeps
 * the message of the last library exception beside it. Both texts are function-local statics
 * shared by the whole program, and nothing here clears them.
 */
#include "tezCallStack.h"

#include "tezLog.h"
#include <OgreException.h>
#include <exception>

namespace tez
{
    namespace
    {
        String& errorCause()
        {
            static String cause;
            return cause;
        }
    }

    const String& lastErrorCause()
    {
        return errorCause();
    }

    String& callStack()
    {
        static String trace;
        return trace;
    }

    void rethrowTraced(const char* _signature)
    {
        try
        {
            // Rethrowing the current exception lets the handlers below sort it by type; with no
            // exception active this would end the program.
            throw;
        }
        catch (const String& e)
        {
            // Assigning loses nothing, because the String caught here already carries the trace
            // thrown by the inner level: "m" passing f and then g gives "m\nf\ng".
            callStack() = e + "\n" + _signature;
        }
        catch (const char* e)
        {
            callStack() = String(e) + "\n" + _signature;
        }
        catch (const std::exception& e)
        {
            // The trace keeps only the signatures; the library's own text goes to the log.
            const Ogre::Exception* library = dynamic_cast<const Ogre::Exception*>(&e);
            errorCause() = library ? library->getDescription() : String(e.what());
            log::error(e.what());
            callStack() += String("\n") + _signature;
        }
        catch (...)
        {
            callStack() += String("\n") + _signature;
        }
        throw String(callStack());
    }

    String formatFatalError(const String& _trace)
    {
        return "Call stack: \n" + _trace + "\n\"Restart game please\"";
    }
}
