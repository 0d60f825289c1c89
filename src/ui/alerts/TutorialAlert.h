#pragma once

#include "ui/alerts/GenericAlert.h"

namespace mippo {

/// A hint over an undimmed level, closed by a tap anywhere.
class TutorialAlert : public GenericAlert {
public:
    /// The picture may be null.
    static Ref<TutorialAlert> createTutorialAlert(std::string_view title, std::string_view text,
                                                  const Ref<Node>& picture);
    TutorialAlert(std::string_view title, std::string_view text, const Ref<Node>& picture);

    static void menuPressed(int code);
};

}  // namespace mippo
