// Turns OGRE's XML mesh and skeleton formats into the binary ".mesh" and
// ".skeleton" files the engine loads, with OgreXMLConverter (package
// ogre-1.12-tools), which the build located.
#pragma once

#include "cByteWriter.h"

#include <string>

namespace assetgen
{
    // The converter's output for the XML document _xml. _binaryName is the
    // file to make, "name.mesh" or "name.skeleton"; the converter picks the
    // kind from the document. It runs in a private temporary folder, removed
    // afterwards. Throws std::runtime_error, quoting the converter's errors,
    // when it fails or writes nothing.
    tBytes convertOgreXml(const std::string& _xml, const std::string& _binaryName);
}
