#pragma once

// Every kind of event that has a channel, a family to a paragraph. `X(Name)` becomes `frw::callback::manager::Name()`.
//
// What the senders put in the lists:
//   TouchBegan                      ints: touch id; floats: view x, y (origin top left), twice; pointers: the touch
//   TouchMove, TouchEnd, ...Cancel  the same, with x, y once
//   TouchTap, ...DoubleTap, ...Long ints: gesture id; floats: x, y; pointers: the gesture
//   TouchSwipeV, ...H, ...L, ...R   the same, with the length as third float and the unit direction in points
//   HttpRequestGET, ...POST         texts: the request's tag; bytes: the body
//   HttpRequestGETError, ...POSTError  ints: the response code; texts: the tag, unless empty

// clang-format off
#define FRW_CALLBACK_CHANNELS(X)                                                                                       \
    X(BeforeUpdate) X(AfterUpdate)                                                                                     \
                                                                                                                       \
    X(TouchCancel) X(TouchBegan) X(TouchMove) X(TouchEnd) X(TouchTap) X(TouchDoubleTap) X(TouchSwipeH) X(TouchSwipeV)  \
    X(TouchSwipeL) X(TouchSwipeR) X(TouchLong) X(TouchPan) X(TouchPinch) X(TouchRotation)                              \
                                                                                                                       \
    X(PauseOn) X(PauseOff)                                                                                             \
                                                                                                                       \
    X(SocialConnected) X(SocialErrorConnected) X(SocialLogout) X(SocialLoginStarted) X(SocialLoginCancel)              \
    X(SocialAchievementUnlock) X(SocialAchievementError) X(SocialLeaderboardRequestRank)                               \
    X(SocialLeaderboardReportError) X(SocialLeaderboardReportDone) X(SocialLeaderboardRequestFirstRankDone)            \
    X(SocialLeaderboardRequestFirstRankError) X(SocialLeaderboardRequestFirstRankImage)                                \
    X(SocialLeaderboardRequestFirstRankImageError) X(SocialLeaderboardRequestBestRanksDone)                            \
    X(SocialLeaderboardRequestBestRanksError)                                                                          \
                                                                                                                       \
    X(SocialFacebookUserImage) X(SocialFacebookLogout) X(SocialFacebookConnected) X(SocialFacebookConnectedError)      \
    X(SocialFacebookPost) X(SocialFacebookInvited) X(SocialFacebookInviteCancel) X(SocialFacebookInviteError)          \
    X(SocialFacebookErrorPost)                                                                                         \
                                                                                                                       \
    X(HttpRequestPOST) X(HttpRequestGET) X(HttpRequestPOSTError) X(HttpRequestGETError) X(GetJSONFromHttp)             \
    X(GetJSONFromHttpError)                                                                                            \
                                                                                                                       \
    X(iADShowed)                                                                                                       \
                                                                                                                       \
    X(OnChartBoostDidFailToLoadInterstitial) X(OnChartBoostDidCacheInterstitial) X(OnChartBoostDidFailToLoadMoreApps)  \
    X(OnChartBoostDidDismissInterstitial) X(OnChartBoostDidDismissMoreApps) X(OnChartBoostCloseInterestitial)          \
    X(OnChartBoostClickInterestitial)                                                                                  \
                                                                                                                       \
    X(OnAndroidBackButton) X(OnOrientationPortrait) X(OnOrientationLandscape)                                          \
                                                                                                                       \
    X(Amazon_WhisperSync_NewCloudData) X(Amazon_WhisperSync_DataUploadedToCloud) X(Amazon_WhisperSync_Throttled)       \
    X(Amazon_WhisperSync_DiskWriteComplete)                                                                            \
                                                                                                                       \
    X(AssetManager_NewVersionAvailable) X(AssetManager_NoVersionAvailable) X(AssetManager_NewFileDownloaded)           \
    X(AssetManager_DownloadFinished)                                                                                   \
                                                                                                                       \
    X(OnGooglePlayOnSignInSucceeded) X(OnGooglePlayOnSignInFailed)                                                     \
                                                                                                                       \
    X(VungleCacheAvailabeled) X(VungleMoviePlayed) X(VungleClicked) X(VungleWillShowAd)                                \
                                                                                                                       \
    X(Cloud_LoadedData)                                                                                                \
                                                                                                                       \
    X(InApp_ProductsRequestDone) X(InApp_ProductsRequestError) X(InApp_SuccessesTransaction)                           \
    X(InApp_FailedTransaction) X(InApp_RegisterTransaction) X(InApp_TransactionStart) X(InApp_TransactionEnd)          \
    X(InApp_ProductsRestored) X(InApp_ProductRestored) X(InApp_ProductsLocalRestored)
// clang-format on
