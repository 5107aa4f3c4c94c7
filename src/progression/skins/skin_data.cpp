/*
 * Lists the members of a skin file's records under the names they are saved by. Those strings
 * belong to the file format, so renaming a C++ member must leave them alone.
 */
#include "progression/skins/skin_data.h"

namespace duskar {

void SerialColor::DescribeSaved(SavedMembers<SerialColor>& members) {
    members.OfValueClass("SerialColor");
    members.Add("r", &SerialColor::r);
    members.Add("g", &SerialColor::g);
    members.Add("b", &SerialColor::b);
    members.Add("a", &SerialColor::a);
}

void SkinData::DescribeSaved(SavedMembers<SkinData>& members) {
    members.OfClass("SkinData");
    members.Add("name", &SkinData::name);
    members.AddArray("pixels", &SkinData::pixels);
}

}  // namespace duskar
