#pragma once

#include "ui/pictures/SpriteExt.h"
#include "ui/screen/Listening.h"

namespace plumvale {

/// A picture with words in it, of which each language has a variant. On stage it follows a change of language.
class LocalizationSprite : public Listening<SpriteExt> {
public:
    /// Names are given without the language's suffix.
    static LocalizationSprite* create(const std::string& file);
    static LocalizationSprite* createWithSpriteFrameName(const std::string& name);

    enum class Source { File, Frame };
    LocalizationSprite(std::string name, Source source);

    void enableListenUpdatedLanguage() { isListening_ = true; }
    void disableListenUpdatedLanguage() { isListening_ = false; }

private:
    void listenUpdatedLanguage();
    /// False when the package lacks that variant; the picture then stays.
    bool showVariant(const std::string& variant);

    std::string name_;
    Source source_;
    bool isListening_ = true;
};

}  // namespace plumvale
