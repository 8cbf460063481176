#pragma once
// Turns the links of a rich text into a detail box: a click on a link named in `hyperLinkDetails` shows
// that entry's description in the link-detail box of the UI manager.
//
// Scene field: "hyperLinkDetails", a list of {"hyperlinkName", "hyperlinkDescription"}.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct HyperLinkDetails {
    /// The link name written in the rich text.
    std::string hyperlinkName;
    /// The text shown for it.
    std::string hyperlinkDescription;
};

class HrefManager : public engine::Component {
  public:
    std::vector<HyperLinkDetails> hyperLinkDetails;

    void readFields(engine::FieldReader& fields) override;
    /// Listens to the clicks on the text's links.
    void Start() override;
    /// Stops listening.
    void OnDisable() override;
    /// The first entry of that name fills and shows the detail box; no entry, nothing.
    void OnHrefClick(const std::string& hrefName);

  private:
    /// Shared with the text's listener, which outlives neither flag nor component.
    std::shared_ptr<bool> listening_ = std::make_shared<bool>(false);
};
