# The plug-in's identity and format.

if(QUENOR_AAX_SDK_DIR)
    if(NOT (APPLE OR (WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)))
        message(FATAL_ERROR "The AAX plug-in can only be built for macOS and 64-bit Windows")
    endif()

    juce_set_aax_sdk_path("${QUENOR_AAX_SDK_DIR}")
    set(QUENOR_FORMAT AAX)
else()
    # Without the SDK, JUCE's VST3 wrapper stands in, so that the same sources still make a loadable module.
    set(QUENOR_FORMAT VST3)
endif()

# Saved projects find the plug-in by its codes and its identifier: they must never change.
juce_add_plugin(TallowickQuenor2
    FORMATS ${QUENOR_FORMAT}
    PRODUCT_NAME "Quenor v2"
    DESCRIPTION "Quenor v2"
    COMPANY_NAME "Tallowick"
    VERSION ${PROJECT_VERSION}
    PLUGIN_MANUFACTURER_CODE TLWK
    PLUGIN_CODE qnr2
    BUNDLE_ID com.tallowick.quenor2
    AAX_IDENTIFIER com.tallowick.quenor2
    AAX_CATEGORY ePlugInCategory_Modulation
    VST3_CATEGORIES Fx Modulation
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE)

target_compile_definitions(TallowickQuenor2 PUBLIC
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1
    JUCE_DISPLAY_SPLASH_SCREEN=$<BOOL:${QUENOR_SPLASH_SCREEN}>
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

target_link_libraries(TallowickQuenor2
    PRIVATE juce::juce_audio_processors
    PUBLIC juce::juce_recommended_config_flags)

# Left visible, some of the standard library's symbols would keep the module from ever being unloaded.
if(LINUX)
    target_link_options(TallowickQuenor2_VST3 PRIVATE "LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/VST3.map")
endif()
