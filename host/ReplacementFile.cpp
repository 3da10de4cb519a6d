#include "host/ReplacementFile.h"

#include "host/Failure.h"

#include <filesystem>

namespace host
{

/** An audio writer owns its stream and finishes the file in its destructor, where it cannot report a full disk.
    So the stream is unbuffered, and keeps the record itself.
*/
class ReplacementFile::Stream final : public juce::FileOutputStream
{
public:
    explicit Stream (ReplacementFile& parent)
        : FileOutputStream (parent.temporary.getFile(), 0),
          owner (parent)
    {
    }

    ~Stream() override
    {
        flush();
        owner.writeFailed |= getStatus().failed();
    }

    bool write (const void* data, size_t numBytes) override
    {
        owner.writeFailed |= ! FileOutputStream::write (data, numBytes);
        return ! owner.writeFailed;
    }

private:
    ReplacementFile& owner;
};

//==============================================================================
ReplacementFile::ReplacementFile (const juce::File& target)
    : temporary (target.getLinkedTarget())
{
    std::error_code ignored;
    const auto isOrdinary =
        ! target.exists() || std::filesystem::is_regular_file (target.getFullPathName().toStdString(), ignored);

    if (! isOrdinary || ! target.hasWriteAccess() || juce::FileOutputStream (temporary.getFile()).failedToOpen())
        failToWrite();
}

std::unique_ptr<juce::OutputStream> ReplacementFile::createStream()
{
    return std::make_unique<Stream> (*this);
}

void ReplacementFile::commit()
{
    if (writeFailed || ! temporary.overwriteTargetFileWithTemporary())
        failToWrite();
}

void ReplacementFile::failToWrite() const
{
    fail ("cannot write " + temporary.getTargetFile().getFullPathName());
}

} // namespace host
