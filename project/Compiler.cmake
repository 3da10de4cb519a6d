# Compiler settings, and how our own sources are told from JUCE's.

if(QUENOR_SANITIZERS)
    add_compile_options(-fsanitize=${QUENOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUENOR_SANITIZERS})
endif()

get_target_property(QUENOR_SOURCE_OPTIONS juce::juce_recommended_warning_flags INTERFACE_COMPILE_OPTIONS)

if(QUENOR_WARNINGS_AS_ERRORS)
    list(APPEND QUENOR_SOURCE_OPTIONS $<IF:$<BOOL:${MSVC}>,/WX,-Werror>)
endif()

if(NOT MSVC)
    list(APPEND QUENOR_SOURCE_OPTIONS
        -Wno-float-equal        # later JUCE versions warn of exact comparisons; ours are meant
        -funroll-loops          # a sample takes so few instructions that counting the samples shows
        -ffp-contract=off       # fused multiply-adds would make the sound depend on the processor
        -fno-trapping-math)     # lets loops with comparisons be vectorised, and changes no result
endif()

# JUCE's modules are compiled inside the targets that use them, so warnings as errors are set file by file.
function(quenor_add_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_include_directories(${target} SYSTEM PRIVATE "${JUCE_MODULES_DIR}")
    set_property(SOURCE ${ARGN} PROPERTY COMPILE_OPTIONS ${QUENOR_SOURCE_OPTIONS})
endfunction()
