/*
 * Keeps the tiles of one cell in step with its panel kind and durability. Hits and rule questions
 * go to the PanelDefinition with this panel as argument; a hit that the kind accepts leads to
 * showDamage, which redraws the tiles or swaps the kind for the basic one. Each redraw runs
 * through createPanels, which removes the old tiles, builds skin and floor, and then ties one tile
 * to the cell. The pool or plain instantiation supplies the tiles, as KelmUtils::isPooling decides
 * both on placing and on removing.
 */
#include "board/BoardPanel.h"

#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PanelDefinition.h"
#include "board/PanelTracker.h"
#include "goals/VisualManager.h"
#include "platform/Log.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SceneObject.h"

namespace {

// How far behind the pieces each tile lies, in cell edges.
constexpr float backTileDepth = 2;
constexpr float floorTileDepth = 4;

// The tutorials of these two levels are about locks and frost, so those stand in front of the dimming backdrop.
float frontTileDepth() {
    const LevelVO& level = DruskLevelParserXML::currentLevelVo;
    const bool isTaught = level.showhelp >= 1 && (level.levelName == "lv8" || level.levelName == "lv9");
    // Negative brings the tile towards the viewer. Unlike the two depths above, this one is added
    // as it stands, without the cell size.
    return isTaught ? -3 : -1;
}

void removeTile(Ref<SceneObject>& tile) {
    if (!tile) return;
    if (KelmUtils::isPooling())
        Pool::named(KelmUtils::panelPoolName).despawn(*tile);
    else
        tile->destroy();
    // A despawned tile can be handed to another cell, so the reference must go; it also makes a
    // second removal do nothing.
    tile = nullptr;
}

}  // namespace

BoardPanel::BoardPanel(PanelDefinition* newDefinition, int strength, Board* myMaster)
    : durability(strength), master(myMaster), pnd(newDefinition) {}

void BoardPanel::initPanels() {
    if (!pnd->hasStartingPiece && master->isFilled()) master->piece->removePiece();
    createPanels();
    onPanelCreate();
    master->gm->notifyBoardHasChanged();
}

void BoardPanel::setType(PanelDefinition* newDefinition, int strength) {
    // pnd must still be the old kind here, so that the old kind gets to clean up before it is
    // replaced.
    if (pnd) onPanelDestroy();
    durability = strength;
    pnd = newDefinition;
    initPanels();
}

// Redraws only: the kind stays, its create hook does not run and the board is not notified, unlike
// in setType.
void BoardPanel::setStrength(int strength) {
    durability = strength;
    createPanels();
}

bool BoardPanel::gotHit() {
    // Durability is not lowered here. The kind receives the panel itself, and showDamage goes by
    // the durability it finds afterwards.
    if (!pnd->gotHit(*this)) return false;
    if (durability < 0) Log::info("{}   destroy hereee ?{}", durability, pnd->kindName);
    showDamage();
    return true;
}

bool BoardPanel::splashDamage() {
    if (!pnd->splashDamage(*this)) return false;
    showDamage();
    return true;
}

void BoardPanel::showDamage() {
    PanelDefinition* basic = master->gm->panelTypes[PanelCode::Basic];
    // Durability 0 still shows the kind, with its first skin; -1 turns it into the basic panel.
    // The basic panel is only redrawn, as it would otherwise be replaced by itself.
    if (durability >= 0 || pnd == basic)
        createPanels();
    else
        setType(basic, 0);
}

void BoardPanel::onPanelCreate() {
    pnd->onPanelCreate(*this);
}

void BoardPanel::onPanelDestroy() {
    pnd->onPanelDestroy(*this);
}

bool BoardPanel::allowsGravity() {
    return pnd->allowsGravity(*this);
}

bool BoardPanel::isMatchable() {
    return pnd->isMatchable(*this);
}

bool BoardPanel::isSwitchable() {
    return pnd->isSwitchable(*this);
}

bool BoardPanel::isDestructible() {
    return pnd->isDestructible(*this);
}

bool BoardPanel::isStealable() {
    return pnd->isStealable(*this);
}

bool BoardPanel::isFillable() {
    return pnd->isFillable(*this);
}

bool BoardPanel::isSolid() {
    return pnd->isSolid(*this);
}

void BoardPanel::createPanels() {
    // The steps below overwrite the three references, so the old tiles have to go first. The
    // tracker comes last because it needs a finished tile.
    destroyPanels();
    createFrontPanel();
    createBackPanel();
    attachPanelScript();

    // Columns of an even height would all start on the same tile; skipping one keeps the floor chequered.
    GameManager& gm = *master->gm;
    ++gm.panelCount;
    // With 8 rows, a count that reaches 9 moves on to 10, which shifts the odd-even pattern by
    // one. With 7 rows nothing is skipped.
    if (gm.boardHeight % 2 == 0 && gm.panelCount % (gm.boardHeight + 1) == 0) ++gm.panelCount;
}

void BoardPanel::destroyPanels() {
    removeTile(backPanel);
    removeTile(frontPanel);
    removeTile(defaultPanel);
}

void BoardPanel::createFrontPanel() {
    if (!pnd->isInFront) return;
    frontPanel = placeSkin();
    if (frontPanel) frontPanel->localPosition.z += frontTileDepth();
}

void BoardPanel::createBackPanel() {
    // Comes before the early return, so that a kind drawn in front can have a floor too.
    if (pnd->hasDefaultPanel) createDefaultPanel();
    if (pnd->isInFront) return;
    backPanel = placeSkin();
    if (backPanel) backPanel->localPosition.z += master->gm->size * backTileDepth * backPanel->localScale.z;
}

void BoardPanel::createDefaultPanel() {
    const GameManager& gm = *master->gm;
    const VisualManager& floors = *KelmUtils::vm;
    // Hexagon boards have a single floor look. On square boards the parity of panelCount picks it,
    // and createPanels raises that count only after the tiles are made: 4 gives the first
    // template, 5 the second.
    if (gm.boardType == BoardType::Hexagon)
        floorLook_ = floors.defaultHexBackPanel;
    else if (!floors.defaultSquareBackPanel)
        return;
    else if (!floorLook_)
        floorLook_ = gm.panelCount % 2 == 0 ? floors.defaultSquareBackPanel : floors.defaultSquareBackPanel2;

    // Reached when the hexagon template or the second square one is unset; a missing first square
    // template returns quietly above.
    if (!floorLook_) {
        Log::error("No default floor-tile template is set");
        return;
    }
    defaultPanel = placeTile(floorLook_);
    defaultPanel->localPosition.z += gm.size * floorTileDepth * defaultPanel->localScale.z;
}

void BoardPanel::attachPanelScript() {
    // A kind without a skin has only its floor to carry the tracker.
    SceneObject* tile = pnd->hasNoSkin ? defaultPanel : pnd->isInFront ? frontPanel : backPanel;
    if (!tile) return;
    PanelTracker* tracker = tile->get<PanelTracker>();
    if (!tracker) tracker = &tile->add<PanelTracker>();
    tracker->arrayRef = master->arrayRef;
}

SceneObject* BoardPanel::placeSkin() {
    if (pnd->hasNoSkin) return nullptr;
    if (pnd->skin.empty()) {
        Log::warn("No panel skin available. Have you forgotten to skin the panel script?");
        return nullptr;
    }
    // Changes the stored value too. Left at -1, it would become a huge unsigned number below and
    // pick the last skin. With three skins, durability 0 shows skin 0, and 2 or more shows skin 2.
    durability = std::max(durability, 0);
    return &placeTile(pnd->skin[std::min<std::size_t>(pnd->skin.size() - 1, durability)]);
}

SceneObject& BoardPanel::placeTile(const Template& look) const {
    SceneObject& tile = KelmUtils::isPooling() ? Pool::named(KelmUtils::panelPoolName).spawn(look) : look.instantiate();
    tile.setParent(&master->gm->object());
    // Relative to the parent, so it is set after setParent. The callers then push the tile in
    // depth by its scale, which autoScaleTile must have settled by then.
    tile.localPosition = master->localPos;
    KelmUtils::autoScaleTile(tile);
    return tile;
}
