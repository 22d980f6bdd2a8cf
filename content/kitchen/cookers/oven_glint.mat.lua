-- The oven glass's streaks of light: white, drawn unlit and faint over the pane.
return { shader = "UI/Unlit", blend = "alpha", colors = { _Color = { 1, 1, 1, .22 } } }
