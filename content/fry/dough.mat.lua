-- Doughnut dough in the oil: pale turns a warm golden brown.
return { shader = "Food/Blend", colors = { _Color2 = { .9, .6, .36, 1 } } }
