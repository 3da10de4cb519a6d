/*
 * Keeps numeric preferences in an XML settings file for the user. Reads and writes both fetch the
 * file through one validity check: without a valid file, a read returns the caller's default and a
 * write is dropped.
 */
#include "core/PreferenceManager.h"

namespace tallowick
{

PreferenceManager::PreferenceManager()
{
    juce::PropertiesFile::Options options;
    options.applicationName = productName;
    options.filenameSuffix = ".settings";
    options.folderName = manufacturerName + "/" + productName + "/";
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    applicationProperties.setStorageParameters (options);
}

double PreferenceManager::getPreference (juce::String key, double defaultValue)
{
    const auto* settings = getValidSettings();
    return settings != nullptr ? settings->getDoubleValue (key, defaultValue) : defaultValue;
}

void PreferenceManager::setPreference (juce::String key, double value)
{
    if (auto* settings = getValidSettings())
    {
        settings->setValue (key, value);
        // Saves at once rather than leaving the change to a later save, and does nothing if the
        // value is unchanged.
        settings->saveIfNeeded();
    }
}

juce::PropertiesFile* PreferenceManager::getValidSettings()
{
    auto* settings = applicationProperties.getUserSettings();
    return settings->isValidFile() ? settings : nullptr;
}

} // namespace tallowick
