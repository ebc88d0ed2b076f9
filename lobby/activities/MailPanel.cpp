#include "lobby/activities/MailPanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"
#include "server/http/AccountManager.h"

MailPanel* MailPanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_11", false);
    return panel.AddComp<MailPanel>();
}

void MailPanel::OpenPanel() { Owner().SetActive(true); }

bool MailPanel::HasNew() {
    const auto& mail = AccountManager::Instance()->MailData;
    return mail && mail->body && mail->body->mail && !mail->body->mail->empty();
}
