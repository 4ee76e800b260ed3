// The haulier's settings zone: its screens.
export { ECRANS_DES_REGLAGES } from './ecrans';
