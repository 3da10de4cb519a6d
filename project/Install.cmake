# `cmake --install` puts everything where hosts and the plug-in look for it, so the install prefix plays no part.
# The components are "plugin" and "presets". The preset root is kProductPresetPath of core/ProductConstants.h.

if(APPLE)
    set(preset_root "/Library/Audio/Presets/Tallowick/Quenor v2")
    set(AAX_folder "/Library/Application Support/Avid/Audio/Plug-Ins")
    set(VST3_folder "/Library/Audio/Plug-Ins/VST3")
elseif(WIN32)
    set(preset_root "C:/Program Files/Common Files/Tallowick/Quenor v2/Presets")
    set(AAX_folder "C:/Program Files/Common Files/Avid/Audio/Plug-Ins")
    set(VST3_folder "C:/Program Files/Common Files/VST3")
else()
    # Escaped, to mean the home folder of whoever installs and not of whoever configured.
    set(preset_root "\$ENV{HOME}/.local/share/Tallowick/Quenor v2/Presets")
    set(VST3_folder "\$ENV{HOME}/.vst3")
endif()

get_target_property(bundle TallowickQuenor2_${QUENOR_FORMAT} JUCE_PLUGIN_ARTEFACT_FILE)

install(CODE "file(INSTALL \"${bundle}\" DESTINATION \"${${QUENOR_FORMAT}_folder}\" USE_SOURCE_PERMISSIONS)"
    COMPONENT plugin)

install(CODE "
    file(INSTALL \"${PROJECT_SOURCE_DIR}/assets/presets/Factory\" DESTINATION \"${preset_root}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${preset_root}/User\")"
    COMPONENT presets)
