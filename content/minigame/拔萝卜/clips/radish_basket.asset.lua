-- A radish resting in the basket.
return require("minigame.拔萝卜.anim").clip("radish_basket", "Model", 1, true, { { "rotation.y", { { 0, 0 }, { 1, 0 } } } })
