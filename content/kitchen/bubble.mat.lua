-- The bubbles' picture, drawn unlit and see-through round the bubble.
return { shader = "UI/Unlit", blend = "alpha", textures = { _MainTex = "kitchen/bubble" } }
