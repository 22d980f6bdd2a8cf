-- The spent coins' picture, drawn unlit and see-through where the coin is not.
return { shader = "UI/Unlit", blend = "alpha", textures = { _MainTex = "通用特效/coin" } }
