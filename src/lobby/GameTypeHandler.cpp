#include "lobby/GameTypeHandler.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"
#include "lobby/PointFinder.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"

using engine::Json;

namespace {

TypeOfRummy variant() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->_TypeOfRummy : TypeOfRummy::POINTS_RUMMY;
}

bool cash() {
    return RummyPlayingManager::Inst && RummyPlayingManager::Inst->_GameMode == GameMode::Cash;
}

std::string modeText() {
    return cash() ? "cash" : "practice";
}

std::string pngFolder() {
    return GS::Inst ? GS::Inst->DASHBOARDPNGFOLDER : std::string("Rummy/");
}

/// The value text of an entry-fee panel: its third child.
engine::SceneObject* entryText(const engine::Component& self, const char* panel) {
    engine::SceneObject* p = lobby::Find(self, panel);
    return p && p->childCount() > 2 ? p->child(2) : nullptr;
}

struct ButtonPictures {
    const char* name;
    TypeOfRummy variant;
    const char* selected;
    std::vector<const char*> deselected;
};

const std::vector<ButtonPictures>& buttonPictures() {
    static const std::vector<ButtonPictures> table = {
        {"2Player", TypeOfRummy::POINTS_RUMMY, "btn_2Player_PointRummy", {"btn_6Player_PointRummy"}},
        {"6Player", TypeOfRummy::POINTS_RUMMY, "btn_6Player_PointRummy", {"btn_2Player_PointRummy"}},
        {"2Player", TypeOfRummy::PURE_RUMMY, "btn_2Player_PureRummy", {"btn_6Player_PureRummy"}},
        {"6Player", TypeOfRummy::PURE_RUMMY, "btn_6Player_PureRummy", {"btn_2Player_PureRummy"}},
        {"2PlayerPool", TypeOfRummy::POOL_RUMMY, "btn_2Player_pool", {"btn_6Player_pool"}},
        {"6PlayerPool", TypeOfRummy::POOL_RUMMY, "btn_6Player_pool", {"btn_2Player_pool"}},
        {"101Pool", TypeOfRummy::POOL_RUMMY, "btn_101Pool", {"btn_201Pool"}},
        {"201Pool", TypeOfRummy::POOL_RUMMY, "btn_201Pool", {"btn_101Pool"}},
        {"2deal", TypeOfRummy::DEALS_RUMMY, "btn_2Deal", {"btn_3Deal", "btn_6Deal"}},
        {"3deal", TypeOfRummy::DEALS_RUMMY, "btn_3Deal", {"btn_2Deal", "btn_6Deal"}},
        {"6deal", TypeOfRummy::DEALS_RUMMY, "btn_6Deal", {"btn_2Deal", "btn_3Deal"}},
    };
    return table;
}

struct VariantView {
    const char* key;
    const char* header;
    const char* panel;
};

const VariantView* viewOf(TypeOfRummy v) {
    static const VariantView point{"cpp", "Points Rummy", "CenterContent_PointRummy"};
    static const VariantView pure{"cpp", "Pure Rummy", "CenterContent_PureRummy"};
    static const VariantView deal{"fee", "Deal Rummy", "CenterContent_DealRummy"};
    static const VariantView pool{"fee", "Pool Rummy", "CenterContent_PoolRummy"};
    switch (v) {
        case TypeOfRummy::POINTS_RUMMY:
            return &point;
        case TypeOfRummy::PURE_RUMMY:
            return &pure;
        case TypeOfRummy::DEALS_RUMMY:
            return &deal;
        case TypeOfRummy::POOL_RUMMY:
            return &pool;
        default:
            return nullptr;
    }
}

constexpr const char* kPlayButtons[] = {"Btn_PlayPointRummy", "Btn_Play_DealRummy", "Btn_PlayPoolRummy"};

}  // namespace

void GameTypeHandler::Start() {
    if (engine::SceneObject* s = lobby::Find(*this, "SliderPointValue_PointRummy"))
        SliderPointValue_PointRummy = s->getComponent<engine::Slider>();
    if (!SliderPointValue_PointRummy)
        engine::Log::warning("the table chooser has no slider \"SliderPointValue_PointRummy\"");
    engine::Resources resources(engine().loader().assetsDir() / "resources");
    const std::string markerPath =
        (GS::Inst ? GS::Inst->PrefabFolder : std::string("Rummy/PlayingPrefab/")) + "PointFinder";
    checkPoint = resources.templateAt(markerPath);
    if (!checkPoint)
        engine::Log::warning("the table chooser's step marker \"" + markerPath + "\" is missing");
    const std::string on = pngFolder() + "select_playerbtn";
    const std::string off = pngFolder() + "deselect_playerbtn";
    for (const char* name : {"btn_2Player_PointRummy", "btn_101Pool", "btn_2Player_pool", "btn_2Deal"})
        lobby::SetSprite(lobby::Find(*this, name), on);
    for (const char* name :
         {"btn_6Player_PointRummy", "btn_201Pool", "btn_6Player_pool", "btn_3Deal", "btn_6Deal"}) {
        lobby::SetSprite(lobby::Find(*this, name), off);
    }
}

void GameTypeHandler::SetBtnActive(const std::string& btnName) {
    const TypeOfRummy v = variant();
    for (const ButtonPictures& row : buttonPictures()) {
        if (row.name != btnName || row.variant != v) continue;
        lobby::SetSprite(lobby::Find(*this, row.selected), pngFolder() + "select_playerbtn");
        for (const char* other : row.deselected)
            lobby::SetSprite(lobby::Find(*this, other), pngFolder() + "deselect_playerbtn");
    }
}

void GameTypeHandler::SendCategoryRequest(const char* event, std::int64_t count) {
    const std::string mode = modeText();
    const std::string e = event;
    if (e == "GPTC") lobby::Send(SocketEventManager::GPTC(count, mode));
    if (e == "GPTCL") lobby::Send(SocketEventManager::GPTCL(count, mode));
    if (e == "GDTC") lobby::Send(SocketEventManager::GDTC(count, mode));
    if (e == "GPUTC") lobby::Send(SocketEventManager::GPUTC(count, mode));
}

void GameTypeHandler::OnClickBtns(const std::string& btnName) {
    eventType.clear();
    gamemode = modeText();
    const TypeOfRummy v = variant();
    const bool players = btnName == "2Player" || btnName == "6Player";
    const std::int64_t count = btnName[0] == '6' ? 6 : btnName[0] == '3' ? 3 : 2;
    if (players && v == TypeOfRummy::POINTS_RUMMY) {
        SetBtnActive(btnName);
        SendCategoryRequest("GPTC", count);
    } else if (players && v == TypeOfRummy::PURE_RUMMY) {
        SetBtnActive(btnName);
        SendCategoryRequest("GPUTC", count);
    } else if (players && v == TypeOfRummy::POOL_RUMMY) {
        SetBtnActive(btnName + "Pool");
        SendCategoryRequest("GPTCL", count);
    } else if ((btnName == "2deal" || btnName == "3deal" || btnName == "6deal") &&
               v == TypeOfRummy::DEALS_RUMMY) {
        SendCategoryRequest("GDTC", count);
        SetBtnActive(btnName);
    } else if ((btnName == "101Pool" || btnName == "201Pool") && v == TypeOfRummy::POOL_RUMMY) {
        SetBtnActive(btnName);
        PoolPoint = btnName == "101Pool" ? 101 : 201;
    } else if (btnName == "playnow") {
        Confirm();
    } else if (btnName == "close") {
        if (v == TypeOfRummy::POINTS_RUMMY) {
            SetBtnActive("2Player");
        } else if (v == TypeOfRummy::POOL_RUMMY) {
            SetBtnActive("101Pool");
            PoolPoint = 101;
            SetBtnActive("2PlayerPool");
        } else if (v == TypeOfRummy::DEALS_RUMMY) {
            SetBtnActive("2deal");
        }
        ManageGameTypePopUp(0);
    }
}

void GameTypeHandler::Confirm() {
    struct Row {
        TypeOfRummy variant;
        const char* popUpType;
        const char* practiceEvent;
        const char* cashEvent;
        const char* words;
    };
    static const Row rows[] = {
        {TypeOfRummy::POINTS_RUMMY, "ConfirmPointRummy", "FTAJ", "FTAJC", " Points Rummy"},
        {TypeOfRummy::PURE_RUMMY, "ConfirmPureRummy", "FTAJPU", "FTAJPUC", " Pure Rummy"},
        {TypeOfRummy::DEALS_RUMMY, "ConfirmDealRummy", "FTAJDM", "FTAJDMC", " Deals Rummy"},
        {TypeOfRummy::POOL_RUMMY, "ConfirmPoolRummy", "FTAJPM", "FTAJPMC", " Pool Rummy"},
    };
    const TypeOfRummy v = variant();
    const GameMode mode =
        RummyPlayingManager::Inst ? RummyPlayingManager::Inst->_GameMode : GameMode::Practice;
    if (_catid.empty()) {
        // A stale or another mode's category must never go out with a join.
        lobby::ShowPopUp("Alert", "Please select a table first.", "", 1);
        return;
    }
    for (const Row& row : rows) {
        if (row.variant != v || (mode != GameMode::Practice && mode != GameMode::Cash)) continue;
        const bool practice = mode == GameMode::Practice;
        eventType = practice ? row.practiceEvent : row.cashEvent;
        const std::string text = std::string("Confirm to play <Color=") + (practice ? "orange" : "cyan") +
                                 ">" + row.words + "</Color>?";
        lobby::ShowPopUp("Welcome", text, row.popUpType, 2);
    }
    for (const char* name : kPlayButtons) lobby::SetInteractable(lobby::Find(*this, name), false);
    cancelInvoke("EnablePlayButtons");
    invoke("EnablePlayButtons", kPlayUnlockSeconds, &GameTypeHandler::EnablePlayButtons);
}

void GameTypeHandler::EnablePlayButtons() {
    for (const char* name : kPlayButtons) lobby::SetInteractable(lobby::Find(*this, name), true);
}

void GameTypeHandler::SetSelectGameData(const Json& data) {
    engine::Log::info("GameTypeHandler.SetSelectGameData " + engine::writeJson(data));
    // A new answer never keeps the category of an earlier one.
    _catid.clear();
    SelectGameJsonData = data;
    GPTCLData = data;
    ServerList.clear();
    CatidList = {};
    const VariantView* view = viewOf(variant());
    if (!view) return;
    try {
        if (!data.is_array()) throw std::runtime_error("the answer is no array");
        for (std::size_t i = 0; i < data.size(); ++i) {
            const Json& category = data[i];
            const Json* value = engine::getField(category, view->key);
            const auto f = value ? engine::readFloat(*value) : std::nullopt;
            const auto d = value ? engine::readDouble(*value) : std::nullopt;
            if (!f || !d)
                throw std::runtime_error(std::string("category ") + std::to_string(i) + " has no number \"" +
                                         view->key + "\"");
            const Json* id = engine::getField(category, "_id");
            if (!id) throw std::runtime_error("category " + std::to_string(i) + " has no \"_id\"");
            ServerList.push_back(*f);
            CatidList.push_back(engine::trimmedValue(*id));
            if (i == 0)
                minval = *d;
            else if (i + 1 == data.size())
                maxval = *d;
        }
        SliderPart(static_cast<std::int32_t>(data.size()));
        lobby::SetText(*this, "Txt_PopUpHeader_RummyType", view->header);
        for (const char* panel : {"CenterContent_PointRummy", "CenterContent_PureRummy",
                                  "CenterContent_PoolRummy", "CenterContent_DealRummy"}) {
            lobby::SetScale(*this, panel, std::string(panel) == view->panel ? 1.0f : 0.0f);
        }
        SetCurrencyIcons();
        ManageGameTypePopUp(1);
        PlaceMarkers();
        if (ServerList.empty()) throw std::runtime_error("the answer lists no category");
        SelectStep(0);
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("GPTC ERROR________________") + e.what());
    }
}

void GameTypeHandler::SetCurrencyIcons() {
    const bool c = cash();
    for (const char* panel : {"Bg_EntryFeesPointRummy", "Bg_EntryFees_DealRummy", "Bg_EntryFees_PoolRummy"}) {
        engine::SceneObject* icon = lobby::Below(lobby::Find(*this, panel), "Icon_Chips");
        lobby::SetSprite(icon, c ? "Rummy/PlayingPngs/Icon_RummyCash" : "Rummy/PlayingPngs/Icon_RummyChips");
        if (auto* rect = icon ? icon->getComponent<engine::RectTransform>() : nullptr)
            rect->setSizeDelta(c ? engine::Vec2{25, 25} : engine::Vec2{40, 35});
    }
}

void GameTypeHandler::DestroyCheckPoint() {
    engine::SceneObject* background = lobby::Find(*this, "SliderBackground_PointRummy");
    if (!background) return;
    for (engine::SceneObject* marker : background->children()) engine().destroy(marker);
}

void GameTypeHandler::SliderPart(std::int32_t NumberOfParts) {
    DestroyCheckPoint();
    AllpartPos.clear();
    intValues.clear();
    Diff = 0;
    engine::Slider* slider = SliderPointValue_PointRummy.get();
    auto handlePosition = [&] {
        engine::RectTransform* h = slider ? slider->handleRect() : nullptr;
        return h ? h->object().transform().position() : engine::Vec3{};
    };
    intValues.push_back(0);
    if (slider) slider->setValue(0);
    AllpartPos.push_back(handlePosition());
    if (slider) {
        slider->setMinValue(0);
        slider->setMaxValue(static_cast<float>(NumberOfParts - 1));
    }
    for (std::int32_t i = 1; i <= NumberOfParts; ++i) {
        intValues.push_back(i);
        if (slider) slider->setValue(static_cast<float>(i));
        AllpartPos.push_back(handlePosition());
    }
    if (slider) slider->setValue(0);
}

void GameTypeHandler::PlaceMarkers() {
    engine::SceneObject* background = lobby::Find(*this, "SliderBackground_PointRummy");
    if (!checkPoint || !background) return;
    for (std::size_t k = 0; k < ServerList.size() && k < AllpartPos.size(); ++k) {
        engine::SceneObject* marker =
            engine().instantiate(*checkPoint, AllpartPos[k], engine::Quaternion{}, background);
        if (!marker) continue;
        const std::string value = lobby::NumberText(ServerList[k]);
        marker->setName(value);
        if (auto* finder = marker->getComponent<PointFinder>()) {
            if (engine::Text* t = finder->ValueTxt.get()) t->setText(value);
        }
    }
}

void GameTypeHandler::SelectStep(std::size_t step) {
    if (step >= ServerList.size() || step >= CatidList.size()) {
        engine::Log::warning("GPTC ERROR________________no category at step " + std::to_string(step));
        return;
    }
    if (engine::Slider* slider = SliderPointValue_PointRummy.get())
        slider->setValue(static_cast<float>(step));
    SetvalueOfRs(ServerList[step]);
    _catid = CatidList[step];
}

void GameTypeHandler::SetvalueOfRs(float Value) {
    switch (variant()) {
        case TypeOfRummy::POINTS_RUMMY:
            lobby::SetText(entryText(*this, "Bg_EntryFeesPointRummy"), lobby::NumberText(Value * 80.0f));
            break;
        case TypeOfRummy::PURE_RUMMY:
            lobby::SetText(entryText(*this, "Bg_EntryFeesPureRummy"), lobby::NumberText(Value * 80.0f));
            break;
        case TypeOfRummy::DEALS_RUMMY:
            lobby::SetText(entryText(*this, "Bg_EntryFees_DealRummy"), lobby::NumberText(Value));
            break;
        case TypeOfRummy::POOL_RUMMY:
            lobby::SetText(entryText(*this, "Bg_EntryFees_PoolRummy"), lobby::NumberText(Value));
            break;
        default:
            break;
    }
}

void GameTypeHandler::PlusValue() {
    engine::Slider* slider = SliderPointValue_PointRummy.get();
    if (!slider || engine::Input::current().touchCount() != 1) return;
    slider->setValue(std::floor(slider->value()) + 1);
    SelectStep(static_cast<std::size_t>(std::max(0.0f, slider->value())));
}

void GameTypeHandler::MinusValue() {
    engine::Slider* slider = SliderPointValue_PointRummy.get();
    if (!slider || engine::Input::current().touchCount() != 1) return;
    slider->setValue(std::floor(slider->value()) - 1);
    SelectStep(static_cast<std::size_t>(std::max(0.0f, slider->value())));
}

void GameTypeHandler::SliderUp() {
    engine::Slider* slider = SliderPointValue_PointRummy.get();
    if (!slider) return;
    const auto v = static_cast<std::int32_t>(slider->value());
    for (std::size_t i = 0; i + 1 < intValues.size(); ++i) {
        const std::int32_t a = intValues[i], b = intValues[i + 1];
        if (a < v && v <= b) {
            SelectStep(static_cast<std::size_t>(v == b ? b : a));
            break;
        }
    }
    if (v <= 0) SelectStep(0);
}

void GameTypeHandler::ManageGameTypePopUp(float scale) {
    lobby::SetScale(&object(), scale);
    lobby::SetScale(object().parent(), scale);
}
