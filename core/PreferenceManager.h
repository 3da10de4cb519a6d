#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace tallowick
{

/** The settings that belong to the user and not to a project, kept in a small file from one run to the next.
    No file is touched before the first read or write. It is used on the message thread only.
*/
class PreferenceManager
{
public:
    PreferenceManager();

    /** The user's value, or else the one for all users, or else the default. */
    double getPreference (juce::String key, double defaultValue);

    /** Writes the user's file at once. If that fails, the next call and the destructor try again. */
    void setPreference (juce::String key, double value);

private:
    /** Null if the file exists but cannot be read. Such a file is left as it is. */
    juce::PropertiesFile* getValidSettings();

    const juce::String manufacturerName = "Tallowick";
    const juce::String productName = "Quenor v2";
    juce::ApplicationProperties applicationProperties;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferenceManager)
};

} // namespace tallowick
