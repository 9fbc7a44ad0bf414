/*
 * Builds the dialog that offers the ways to pay for a consent and sends the one chosen. A payment
 * the player cannot afford stops inside reqConsentMarry(), so nothing is answered and the dialog
 * stays open.
 */
#include "scene/home/marriage/consentDialog.h"

#include "gamelib/gMusic.h"
#include "gamelib/gUI/boxes.h"
#include "scene/home/marriage/pieces.h"
#include "scene/home/marriage/wedding.h"

namespace tavorin::marriage {

Ref<gUI::Popup> createConsentDialog(const Ref<MarriageViewModel>& model, const MarriageViewModel::Consent& consent,
                                    const Action& listener) {
    auto dialog = make<gUI::Popup>(dialogShade);
    // Neither branch pops the dialog out, so clearing it away is left to `listener`. The wedding
    // is added to the dialog's parent, which must therefore exist, and it takes over the call to
    // `listener`.
    const auto answered = [=](ConsentResult result) {
        if (result != ConsentResult::married) return listener();
        dialog->parent()->add(createWedding(consent.childID, listener));
    };
    const auto pay = [=](const MarryCost& cost) {
        gMusic().playEffect("button");
        model->reqConsentMarry(consent, cost, {*dialog, answered});
    };
    dialog->panel().add(gUI::createRedCommonBox({.height = 440,
                                                 .titlePath = "assets/image/title/title86.png",
                                                 .btnClose = {*dialog, [dialog] { dialog->popOut(); }}}));
    dialog->panel().add(newCostRows(consent.childID, {*dialog, pay}), screen::center - Point(0, 65));
    dialog->popIn();
    return dialog;
}

}  // namespace tavorin::marriage
