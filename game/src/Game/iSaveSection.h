// One section of the café save that lives outside the café (a HUD counter,
// the HUD's buttons): it lists its fields once for both directions of the
// archive.
#pragma once

class iArch;

class iSaveSection
{
public:
    // Writes the section on a writer, or reads it from a reader and applies it.
    virtual void serialize(iArch& _arch) = 0;

protected:
    ~iSaveSection() = default;
};
