/*
 * Applies the stored music and effect volumes once at scene start, then waits for its two buttons,
 * whose handlers are registered by name alongside the configurable fields. The volumes read are
 * kept in the component, so its accessors return 0 until Start has run.
 */
#include "scenes/ResultManager.h"

#include "platform/objects/AudioSource.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/services/SceneFader.h"
#include "scenes/ShareMessage.h"
#include "scenes/SoundSettings.h"

void ResultManager::Register(ComponentRegistry& r) {
    r.Register<ResultManager>("ResultManager")
        .Field("BGMObject", &ResultManager::BGMObject)
        .Field("SEObjectParent", &ResultManager::SEObjectParent)
        .Field("seYes", &ResultManager::seYes)
        .Method("OnShareButton", &ResultManager::OnShareButton)
        .Method("OnTitleButton", &ResultManager::OnTitleButton);
}

void ResultManager::Start() { InitSound(); }

void ResultManager::InitSound() {
    SoundSettings::InitSound(BGMObject, SEObjectParent, myAudioBGM, myAudioTF, valueBGM, valueSE);
}

void ResultManager::OnShareButton() { ShareMessage::Share(ShareMessage::Kind::Result); }

void ResultManager::OnTitleButton() {
    // The sound is optional: an unset reference skips it and the scene change is requested all the
    // same.
    if (AudioSource* s = seYes.get()) s->Play();
    SceneFader::Instance().Request("Menu", 1.5f);
}
