// The design showcase page at /design.
export { Vitrine } from './Vitrine';
