#pragma once

#include <optional>
#include <vector>

#include "board/Cell.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class GameManager;

enum class animType {
    GLOBALDESTROY,
    NOMOREMOVES,
    ARROWH,
    ARROWV,
    ARROWVH,
    ARROWTX,
    STAR,
    RAINBOW,
    BOMB,
    ARROWTRBL,
    ARROWTLBR,
    ROCKHIT,
    LOCKHIT,
    ICEHIT,
    SHADEHIT,
    CONVERTSPEC,
    TREASURECOLLECTED,
    FINDKEY,
};

/// Plays the board's effects: a caller names a kind and a cell, and a copy of that kind's template appears there.
/// A kind whose template is not set stays silent.
class CustomAnimations final : public Component {
public:
    static constexpr const char* animPoolName = "Particles";

    Template PieceDestroyEffect;                ///< The pop of every piece.
    std::vector<Template> PieceDestroyEffects;  ///< What each colour slot adds to it.
    Template noMoreMoves;
    Template horizontalAnim, verticalAnim, TRBLAnim, TLBRAnim;
    Template starAnim, rainbowAnim, bombAnim;
    Template rockAnim, lockAnim, iceAnim, shadedAnim;
    Template convertingAnim, treasureCollectedAnim, FindKeyAnim;
    Template FreedBearAnim;           ///< Stays behind when the key flies off, and removes itself.
    Ref<SceneObject> HandPower;       ///< Shows a free swap.
    Ref<SceneObject> ShuffleRotator;  ///< Turns while the shuffled pieces are away.

    /// The scene's effect holder, or null.
    static CustomAnimations* Instance();

    /// `slotNum` is the colour of a destroyed piece.
    void doAnim(animType type, Cell cell, int slotNum = -1);
    Routine HandAnimSwitchFree(Vec3 from, Vec3 to);
    /// Returns a pooled copy after a wait.
    static void DeSpawn(SceneObject& copy, float waitTime);

private:
    void wake() override;

    void playPop(Vec3 centre, int slotNum) const;
    static void play(const Template& effect, Vec3 position, std::optional<float> returnAfter = {});
    void playBeamsAround(Cell cell) const;
    void playNoMoreMoves();
    void flyKey(Vec3 from) const;

    static inline Ref<CustomAnimations> _instance;
    Ref<GameManager> gm;
};
