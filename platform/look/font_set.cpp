// Narrowing fontconfig's list of faces for this process. Qt builds its font database from every face
// fontconfig lists; on a desktop with thousands of fonts that costs more time and memory than the
// whole main window, though the program draws with two or three families.
#include "platform/look/font_set.h"

#if defined(LUMIVAR_FONTCONFIG)
#include <fontconfig/fontconfig.h>

#include <string>
#endif

namespace platform {

#if defined(LUMIVAR_FONTCONFIG)

namespace {

bool hasFace(FcFontSet* fonts, const FamilyGroup& group)
{
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            for (const char* family : group)
                if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0)
                    return true;
    }
    return false;
}

} // namespace

bool limitFontsTo(const std::vector<FamilyGroup>& groups)
{
    // The usual configuration, system and user, with one more rule: every face is rejected unless it
    // belongs to one of the families.
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return false;
    std::string rules = "<?xml version=\"1.0\"?><fontconfig><selectfont>"
                        "<rejectfont><pattern/></rejectfont><acceptfont>";
    for (const FamilyGroup& group : groups)
        for (const char* family : group)
            rules += std::string("<pattern><patelt name=\"family\"><string>") + family +
                     "</string></patelt></pattern>";
    rules += "</acceptfont></selectfont></fontconfig>";
    const auto* text = reinterpret_cast<const FcChar8*>(rules.c_str());
    bool usable = FcConfigParseAndLoadFromMemory(config, text, FcFalse) && FcConfigBuildFonts(config);
    for (const FamilyGroup& group : groups)
        usable = usable && hasFace(FcConfigGetFonts(config, FcSetSystem), group);
    usable = usable && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // once current, the configuration holds a reference of its own
    return usable;
}

#else

bool limitFontsTo(const std::vector<FamilyGroup>&)
{
    return false; // the platform's own font database lists fonts without building them all up front
}

#endif

} // namespace platform
