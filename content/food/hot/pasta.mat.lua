-- Pasta: pale and stiff, cooked yellow and soft.
return { shader = "Food/Blend", colors = { _Color2 = { 1.02, .96, .74, 1 } } }
