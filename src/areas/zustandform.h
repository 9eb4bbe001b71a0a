#pragma once

#include "app/appform.h"

#include <array>

namespace app {

// Structural and technical condition. The 17 follow-up lists end in "Freier Text";
// texts the user adds there are remembered in the per-user settings file.
class TZustandForm : public AppForm {
public:
    explicit TZustandForm(App &app);

    static const QStringList InnenFolge;
    static const QStringList SfEinbauFolge;
    static const QStringList EinbauFolge;
    static const QStringList AbdeckFolge;
    static const QStringList ProbeFolge;

    core::ChoiceList sfinnenedit2{this, QStringLiteral("sfinnenedit2"), InnenFolge};
    core::ChoiceList sfinnenedit3{this, QStringLiteral("sfinnenedit3"), InnenFolge};
    core::ChoiceList sfeinbauedit2{this, QStringLiteral("sfeinbauedit2"), SfEinbauFolge};
    core::ChoiceList sfeinbauedit3{this, QStringLiteral("sfeinbauedit3"), SfEinbauFolge};
    core::ChoiceList sfabdeckedit2{this, QStringLiteral("sfabdeckedit2"), AbdeckFolge};
    core::ChoiceList fainnenedit2{this, QStringLiteral("fainnenedit2"), InnenFolge};
    core::ChoiceList fainnenedit3{this, QStringLiteral("fainnenedit3"), InnenFolge};
    core::ChoiceList faeinbauedit2{this, QStringLiteral("faeinbauedit2"), EinbauFolge};
    core::ChoiceList faeinbauedit3{this, QStringLiteral("faeinbauedit3"), EinbauFolge};
    core::ChoiceList faabdeckedit2{this, QStringLiteral("faabdeckedit2"), AbdeckFolge};
    core::ChoiceList kombiinnenedit2{this, QStringLiteral("kombiinnenedit2"), InnenFolge};
    core::ChoiceList kombiinnenedit3{this, QStringLiteral("kombiinnenedit3"), InnenFolge};
    core::ChoiceList kombieinbauedit2{this, QStringLiteral("kombieinbauedit2"), EinbauFolge};
    core::ChoiceList kombieinbauedit3{this, QStringLiteral("kombieinbauedit3"), EinbauFolge};
    core::ChoiceList kombiabdeckedit2{this, QStringLiteral("kombiabdeckedit2"), AbdeckFolge};
    core::ChoiceList ComboBox2{this, QStringLiteral("ComboBox2"), ProbeFolge};
    core::ChoiceList ComboBox3{this, QStringLiteral("ComboBox3"), ProbeFolge};

    // The follow-up list of free-text section n (1..17).
    core::ChoiceList &freeTextList(int section);
    static constexpr int FreeTextSections = 17;
};

} // namespace app
