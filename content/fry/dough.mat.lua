-- Doughnut dough in the oil: soft cream turns a warm golden brown.
return { shader = "Food/Blend", colors = { _Color2 = { .93, .68, .42, 1 } } }
