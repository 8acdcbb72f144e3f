--- The pages that the home screen offers, in the order of its menu. Each entry names a page (see
--- game.ui.shell) and the caption of its button in game.text.
return {
    { page = "sound", caption = "soundPage" },
    { page = "bag", caption = "bagPage" },
    { page = "tabs", caption = "eventsPage" },
    { page = "rewards", caption = "rewardsPage" },
    { page = "chat", caption = "chatPage" },
    { page = "treasures", caption = "treasuresPage" },
    { page = "quests", caption = "questsPage" },
    { page = "world", caption = "worldPage" },
    { page = "joystick", caption = "joystickPage" },
    { page = "guide", caption = "guidePage" },
    { page = "carousel", caption = "carouselPage" },
    { page = "wheel", caption = "wheelPage" },
    { page = "tweens", caption = "tweensPage" },
    { page = "toasts", caption = "toastsPage" },
}
