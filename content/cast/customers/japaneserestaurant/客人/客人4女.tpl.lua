-- 客人4女, a guest of the inn who comes with its package: the cat in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人4女", "cast/customers/japaneserestaurant/cat"))
