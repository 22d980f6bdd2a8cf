-- A star not yet won: the star's picture dimmed to a warm grey.
return { shader = "UI/Unlit", colors = { _Color = { .62, .56, .52, 1 } } }
