/*
 * Fills one type registry with the UI's types by calling the registration function of one UI area
 * after another. It defines no types itself; the areas do that behind the headers included here.
 */
#include "ui/UiTypes.h"

#include "ui/startup/StartupTypes.h"
#include "ui/text/TextTypes.h"
#include "ui/text/emoji/EmojiTypes.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/buttons/ButtonTypes.h"
#include "ui/views/images/ImageTypes.h"
#include "ui/views/lists/ListTypes.h"
#include "ui/views/loaders/LoaderTypes.h"
#include "ui/views/panels/PanelTypes.h"
#include "ui/views/roll/RollTypes.h"
#include "ui/views/tabs/TabTypes.h"
#include "ui/views/tree/TreeTypes.h"
#include "ui/widgets/controls/ControlTypes.h"
#include "ui/widgets/effects/EffectTypes.h"
#include "ui/widgets/floating/FloatingTypes.h"
#include "ui/widgets/gauges/GaugeTypes.h"
#include "ui/widgets/images/ImageExtraTypes.h"
#include "ui/widgets/input/InputTypes.h"
#include "ui/widgets/progress/ProgressBarTypes.h"
#include "ui/widgets/services/ServiceTypes.h"
#include "ui/widgets/swipe/SwipeTypes.h"
#include "ui/widgets/toasts/ToastTypes.h"
#include "ui/widgets/tweens/TweenTypes.h"

namespace xgame {

// A new area needs both its include and a call here; with the include alone it compiles, but this
// function does not register its types. The calls run in the order written, so an area whose
// registration looks up another's types has to come after it. If one of them throws, the ones
// below it do not run.
void RegisterUiTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    RegisterButtonTypes(types);
    RegisterControlTypes(types);
    RegisterEffectTypes(types);
    RegisterInputTypes(types);
    RegisterImageExtraTypes(types);
    RegisterSwipeTypes(types);
    RegisterServiceTypes(types);
    RegisterStartupTypes(types);
    RegisterListTypes(types);
    RegisterTextTypes(types);
    RegisterEmojiTypes(types);
    RegisterImageTypes(types);
    RegisterLoaderTypes(types);
    RegisterPanelTypes(types);
    RegisterRollTypes(types);
    RegisterTabTypes(types);
    RegisterTreeTypes(types);
    RegisterTweenTypes(types);
    RegisterToastTypes(types);
    RegisterProgressBarTypes(types);
    RegisterFloatingTypes(types);
    RegisterGaugeTypes(types);
}

}  // namespace xgame
