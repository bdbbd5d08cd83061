// Precompiled header: the large third-party headers every engine and game file pulls in.
#pragma once
#include <Ogre.h>
#include <OgreUTFString.h>
#include <OIS.h>
#include <tinyxml.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
