# The plug-in and the JUCE modules inside it as a library for other programs. They see JUCE's headers with the
# plug-in's settings and link its objects, so that JUCE is compiled only once.

add_library(quenor_shared_code INTERFACE)
target_link_libraries(quenor_shared_code INTERFACE TallowickQuenor2)
target_include_directories(quenor_shared_code INTERFACE $<TARGET_PROPERTY:TallowickQuenor2,INCLUDE_DIRECTORIES>)
target_compile_definitions(quenor_shared_code INTERFACE $<TARGET_PROPERTY:TallowickQuenor2,COMPILE_DEFINITIONS>)

if(QUENOR_BUILD_TESTS)
    # Tests run the message loop for a moment at a time, and watch JUCE's assertions through its logger.
    target_compile_definitions(TallowickQuenor2 PUBLIC
        JUCE_MODAL_LOOPS_PERMITTED=1
        $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1>)
endif()
