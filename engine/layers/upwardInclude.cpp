// Build probe, never part of a program: the utilities layer including the kernel.
// The build must refuse it (see the layer test in tests/CMakeLists.txt).
#include "core/tezEngine.h"
