#include "core/PresetManager.h"

#include "core/ProductConstants.h"
#include "core/UntrustedXml.h"

namespace tallowick
{

namespace
{
    constexpr auto kPresetPathAttribute = "presetPath";
    constexpr auto kProductAttribute = "product";
    constexpr auto kVersionAttribute = "version";

    // The form in which the value tree state keeps a parameter.
    constexpr auto kEntryType = "PARAM";
    constexpr auto kIdProperty = "id";
    constexpr auto kValueProperty = "value";

    juce::ValueTree createEntry (const juce::String& id, const juce::var& value)
    {
        return { kEntryType, { { kIdProperty, id }, { kValueProperty, value } } };
    }

    /** Takes over the entries that have a finite value, and gives the processor's other parameters their defaults. */
    juce::ValueTree readParameterTree (const juce::XmlElement& element, const juce::AudioProcessor& processor)
    {
        juce::ValueTree tree (PresetManager::kParameterTreeType);

        for (const auto* entry : element.getChildIterator())
        {
            const auto& value = entry->getStringAttribute (kValueProperty);

            if (entry->hasAttribute (kIdProperty) && entry->hasAttribute (kValueProperty)
                && std::isfinite (value.getFloatValue()))
                tree.appendChild (createEntry (entry->getStringAttribute (kIdProperty), value), nullptr);
        }

        for (const auto* each : processor.getParameters())
        {
            const auto& parameter = dynamic_cast<const juce::RangedAudioParameter&> (*each);
            const auto defaultValue = parameter.convertFrom0to1 (parameter.getDefaultValue());

            if (! tree.getChildWithProperty (kIdProperty, parameter.paramID).isValid())
                tree.appendChild (createEntry (parameter.paramID, defaultValue), nullptr);
        }

        return tree;
    }

    /** A switch keeps any position that a host gives it. To the value tree state 0.3 is already "off", so restoring
        "off" would leave it there, and the host would see a value that was never saved.
    */
    void settleSwitches (const juce::AudioProcessor& processor)
    {
        for (auto* parameter : processor.getParameters())
        {
            const auto position = parameter->getValue();

            if (parameter->isBoolean() && position != std::round (position))
                parameter->setValueNotifyingHost (std::round (position));
        }
    }

    /** By name, ignoring letter case on every system. Case only settles a tie. */
    bool comesBefore (const juce::File& a, const juce::File& b)
    {
        const auto order = a.getFullPathName().compareIgnoreCase (b.getFullPathName());
        return order != 0 ? order < 0 : a.getFullPathName() < b.getFullPathName();
    }

    /** Ignores letter case, unless there is an exact match. Returns -1 if there is no match at all. */
    int indexOfFile (const juce::Array<juce::File>& files, const juce::File& wanted)
    {
        juce::StringArray paths;

        for (const auto& file : files)
            paths.add (file.getFullPathName());

        const auto exact = paths.indexOf (wanted.getFullPathName(), false);
        return exact >= 0 ? exact : paths.indexOf (wanted.getFullPathName(), true);
    }

    void showWarning (const juce::String& message)
    {
        // Without a callback, JUCE 7.0.9 waits for the box to be closed wherever modal loops are permitted.
        juce::NativeMessageBox::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon,
                                                     kManufacturer + " " + kProductName, message, nullptr,
                                                     juce::ModalCallbackFunction::create ([] (int) {}));
    }
} // namespace

//==============================================================================
PresetManager::PresetManager (juce::AudioProcessorValueTreeState& state)
    : valueTreeState (state),
      currentPresetPath (kDefaultPresetPath)
{
}

void PresetManager::setCurrentPresetPath (juce::String path)
{
    const juce::ScopedLock scopedLock (lock);
    currentPresetPath = std::move (path);
    sendChangeMessage();
}

juce::String PresetManager::getCurrentPresetPath() const
{
    const juce::ScopedLock scopedLock (lock);
    return currentPresetPath;
}

juce::File PresetManager::getCurrentPresetFile() const
{
    // A path from another system may not be absolute on this one, which the constructor of juce::File insists on.
    return juce::File::getCurrentWorkingDirectory().getChildFile (getCurrentPresetPath());
}

juce::String PresetManager::getCurrentPresetName() const
{
    return getCurrentPresetFile().getFileNameWithoutExtension();
}

//==============================================================================
juce::XmlElement PresetManager::createStateXml()
{
    const juce::ScopedLock scopedLock (lock);

    auto document = createDocument();
    document.setAttribute (kPresetPathAttribute, currentPresetPath);
    return document;
}

void PresetManager::restoreStateFromXml (const juce::XmlElement* document)
{
    if (document == nullptr || document->getTagName() != kManufacturer)
        return;

    const juce::ScopedLock scopedLock (lock);
    applyParametersFrom (*document);

    if (const auto& path = document->getStringAttribute (kPresetPathAttribute); path.isNotEmpty())
        setCurrentPresetPath (path);
}

//==============================================================================
juce::Array<juce::File> PresetManager::getPresetList() const
{
    return getCurrentPresetFile().getParentDirectory().findChildFiles (juce::File::findFiles, false, kPresetExtension);
}

void PresetManager::loadNextPreset()
{
    stepPreset (+1);
}

void PresetManager::loadPreviousPreset()
{
    stepPreset (-1);
}

void PresetManager::loadPreset (juce::File file)
{
    const auto document = readXmlFile (file);

    if (document == nullptr)
        return;

    if (document->getTagName() != kManufacturer || document->getStringAttribute (kProductAttribute) != kProductName)
    {
        showAlertForPreset (file.getFileNameWithoutExtension());
        return;
    }

    const juce::ScopedLock scopedLock (lock);

    if (applyParametersFrom (*document))
        setCurrentPresetPath (file.getFullPathName());
}

void PresetManager::savePreset (juce::File file)
{
    auto document = createDocument();
    document.setAttribute (kProductAttribute, kProductName);
    document.setAttribute (kVersionAttribute, kProductVersion);

    if (document.writeTo (file))
        setCurrentPresetPath (file.getFullPathName());
    else
        showWarning ("Unable to save preset \"" + file.getFileNameWithoutExtension()
                     + "\". Please check that the folder exists and can be written to.");
}

void PresetManager::showAlertForPreset (juce::String presetName)
{
    showWarning ("Unable to read data from preset \"" + presetName
                 + "\": incompatible format. Please remove this file from the preset folder.");
}

//==============================================================================
void PresetManager::stepPreset (int distance)
{
    auto presets = getPresetList();
    std::sort (presets.begin(), presets.end(), comesBefore);

    if (const auto current = indexOfFile (presets, getCurrentPresetFile()); current >= 0)
        loadPreset (presets[juce::negativeAwareModulo (current + distance, presets.size())]);
    else
        loadPreset (juce::File (kDefaultPresetPath));
}

/** What presets and the host's state have in common: our root element around the parameters. */
juce::XmlElement PresetManager::createDocument()
{
    // The tree itself lags behind the parameters by up to half a second. A copy is brought up to date first.
    juce::XmlElement document (kManufacturer);
    document.addChildElement (valueTreeState.copyState().createXml().release());
    return document;
}

/** Returns false, and changes nothing, if the document holds no parameters. */
bool PresetManager::applyParametersFrom (const juce::XmlElement& document)
{
    for (const auto* child : document.getChildIterator())
    {
        if (child->getTagName().equalsIgnoreCase (kParameterTreeType))
        {
            valueTreeState.replaceState (readParameterTree (*child, valueTreeState.processor));
            settleSwitches (valueTreeState.processor);
            return true;
        }
    }

    return false;
}

} // namespace tallowick
