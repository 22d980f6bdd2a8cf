-- The ornament tab's veil: a soft, see-through plum.
return { shader = "UI/Unlit", colors = { _Color = { .30, .16, .22, .30 } } }
